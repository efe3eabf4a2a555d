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

// What mending a frame of `more` moved things costs to mending one of `fewer`, timed by turns, so
// that a busy moment of the machine slows both.
double DamageRatio(int more, int fewer) {
  const Frames many(more), few(fewer);
  const auto time = [](const Frames& frames) {
    return TimeMs([&] { benchmark::DoNotOptimize(Damage(frames.before, frames.after, kTall)); });
  };
  std::vector<double> ratios(401);
  for (double& ratio : ratios) ratio = time(many) / time(few);
  return Median(std::move(ratios));
}

}  // namespace

// 64 moved things are 128 edits, the most that are still joined into a few rectangles apart.
// The shortest script of edits and the joining both weigh the moved things in pairs, so their cost
// may grow with the square of how many moved, and no faster: four times as many, sixteen times
// the cost.
RATIO("Where to mend a frame of 600 things, 64 of them moved, to 16 moved", 16) {
  return DamageRatio(64, 16);
}

}  // namespace lumora
