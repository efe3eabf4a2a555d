#pragma once

#include <cstdint>
#include <string>

// The run's one source of chance. The same seed gives the same values on every machine.
namespace lumora::Random {

void Seed(uint64_t seed);
// Moves on to another sequence that depends on both the current one and `salt`.
void Stir(uint64_t salt);

// From `min` up to but not including `max`.
int Range(int min, int max);
// From `min` to `max`, both included.
float Range(float min, float max);

// The 36-character hyphenated lower-case form.
std::string Guid();

}  // namespace lumora::Random
