/*
 * Derives every value from one 64-bit per-run state that Next moves on, so the number and order of
 * calls decide what each caller gets.
 */
#include "engine/core/random.h"

#include <fmt/core.h>

#include "engine/core/run_store.h"

namespace lumora::Random {
namespace {

struct Generator {
  uint64_t state = 0;
};

// SplitMix64.
uint64_t Next() {
  uint64_t z = PerRun<Generator>().state += 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

}  // namespace

void Seed(uint64_t seed) { PerRun<Generator>().state = seed; }
void Stir(uint64_t salt) { Seed(Next() ^ salt); }

// An empty range returns min without moving the state on.
int Range(int min, int max) { return max <= min ? min : min + int(Next() % uint64_t(max - min)); }

float Range(float min, float max) {
  // Multiples of 1 / 2^24 are exact in a float, and the extra step lets max itself come up.
  constexpr int kSteps = 1 << 24;
  return min + (max - min) * (float(Range(0, kSteps + 1)) / kSteps);
}

std::string Guid() {
  const uint64_t high = Next(), low = Next();
  // The literal 4 is the UUID version; 0x8000 over the 14 bits left of low sets the variant.
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff,
                     high & 0xfff, 0x8000 | (low >> 50), low & 0xffff'ffff'ffff);
}

}  // namespace lumora::Random
