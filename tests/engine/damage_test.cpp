#include <gmock/gmock.h>

#include "engine/render/damage.h"

namespace lumora {
namespace {

const Rect kWindow{0, 0, 1000, 1000};

Footprint At(uint64_t look, float x, float y) { return {look, {x + 50, y + 50, 10, 10}}; }

struct Case {
  const char* what;
  std::vector<Footprint> before, after;
  std::vector<Rect> damage;
};

// Each rectangle has a pixel to spare on every side.
Rect Spared(float x, float y, float width, float height) {
  return {x + 49, y + 49, width + 2, height + 2};
}

// Opaque all over, and over the bottom half of what At puts at 0, 0.
const Footprint kCover{9, {0, 0, 200, 200}, {0, 0, 200, 200}};
const Footprint kLowCover{9, {0, 0, 200, 55}, {0, 0, 200, 55}};

TEST(DamageTest, CoversWhatOnlyOneFrameDraws) {
  const std::vector<Footprint> scene = {At(1, 0, 0), At(2, 100, 100), At(3, 500, 500)};
  const std::vector<Case> cases = {
      {"alike", scene, scene, {}},
      {"one moved",
       scene,
       {At(1, 0, 0), At(4, 104, 100), At(3, 500, 500)},
       {Spared(100, 100, 14, 10)}},
      {"one more on top",
       scene,
       {At(1, 0, 0), At(2, 100, 100), At(3, 500, 500), At(5, 700, 0)},
       {Spared(700, 0, 10, 10)}},
      {"one gone", scene, {At(1, 0, 0), At(3, 500, 500)}, {Spared(100, 100, 10, 10)}},
      {"two swapped",
       scene,
       {At(2, 100, 100), At(1, 0, 0), At(3, 500, 500)},
       {Spared(0, 0, 10, 10)}},
      {"apart stay apart",
       scene,
       {At(6, 0, 0), At(2, 100, 100), At(7, 500, 500)},
       {Spared(0, 0, 10, 10), Spared(500, 500, 10, 10)}},
      {"kept inside the window", {}, {{8, {995, -5, 10, 10}}}, {Rect{994, 0, 6, 6}}},
      {"hidden under an opaque thing that both draw over it",
       {At(1, 0, 0), kCover},
       {At(4, 2, 0), kCover},
       {}},
      {"shown beyond the edge of that thing",
       {At(1, 0, 0), kLowCover},
       {At(4, 2, 0), kLowCover},
       {Rect{49, 54, 14, 7}}},
      {"not hidden by an opaque thing beneath",
       {kCover, At(1, 0, 0)},
       {kCover, At(4, 2, 0)},
       {Spared(0, 0, 12, 10)}},
      {"not hidden by one that moved too",
       {At(1, 0, 0), kCover},
       {At(4, 2, 0), {10, {0, 0, 300, 300}, {0, 0, 300, 300}}},
       {Rect{0, 0, 301, 301}}},
  };
  for (const Case& each : cases) {
    EXPECT_THAT(Damage(each.before, each.after, kWindow),
                testing::UnorderedElementsAreArray(each.damage))
        << each.what;
  }
}

TEST(DamageTest, IsTheWholeWindowWhenMuchChanged) {
  std::vector<Footprint> before, after;
  for (uint64_t i = 0; i < 1000; ++i) {
    before.push_back(At(i, float(i % 90) * 10, 0));
    after.push_back(At(i + 5000, float(i % 90) * 10, 0));
  }
  EXPECT_THAT(Damage(before, after, kWindow), testing::ElementsAre(kWindow));
}

TEST(DamageTest, JoinsManySmallChangesIntoAFewRectangles) {
  std::vector<Footprint> before, after;
  for (uint64_t i = 0; i < 40; ++i) {
    before.push_back(At(i, float(i) * 20, float(i) * 20));
    after.push_back(At(i + 100, float(i) * 20, float(i) * 20));
  }
  const std::vector<Rect> damage = Damage(before, after, kWindow);
  EXPECT_LE(damage.size(), 6u);
  for (const Footprint& each : after) {
    EXPECT_TRUE(std::ranges::any_of(
        damage, [&](const Rect& rect) { return rect.Intersection(each.bounds) == each.bounds; }));
  }
}

}  // namespace
}  // namespace lumora
