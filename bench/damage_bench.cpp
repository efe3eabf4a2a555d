#include "engine/render/damage.h"
#include "ratio.h"

namespace lumora {
namespace {

constexpr Rect kTall{0, 0, 1080, 1920};

// A frame of 600 things in rows over the window, and the next one, in which `moved` of them,
// spread evenly through the frame, have each moved a little.
struct Frames {
  explicit Frames(int moved) {
    constexpr int kColumns = 20, kRows = 30;
    for (int i = 0; i < kColumns * kRows; ++i) {
      const Rect bounds{float(i % kColumns) * 54, float(i / kColumns) * 64, 48, 48};
      before.push_back({uint64_t(i), bounds});
    }
    after = before;
    for (int i = 0; i < moved; ++i) {
      Footprint& thing = after[size_t(i * kColumns * kRows / moved)];
      thing.look += 1000;
      thing.bounds.x += 6;
      thing.bounds.y += 4;
    }
  }

  std::vector<Footprint> before, after;
};

double DamageMs(int moved) {
  const Frames frames(moved);
  return MedianMs(201,
                  [&] { benchmark::DoNotOptimize(Damage(frames.before, frames.after, kTall)); });
}

}  // namespace

// 64 moved things are 128 edits, the most that are still joined into a few rectangles apart;
// joining them must not cost much more a thing than joining a few.
RATIO("Where to mend a frame of 600 things, 64 of them moved, to 16 moved", 16) {
  return DamageMs(64) / DamageMs(16);
}

}  // namespace lumora
