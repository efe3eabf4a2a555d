/*
 * Compares two frames, each a list of footprints in drawing order, and checks which rectangles of
 * the window must be drawn again. The first test fixes the exact result for small scenes, and the
 * second the single rectangle that many changes fall back to. The third checks only properties:
 * few rectangles, none overlapping, and all that changed covered.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/render/damage.h"

namespace lumora {
namespace {

const Rect kWindow{0, 0, 1000, 1000};

// A square of ten pixels, moved by 50 so that its spare pixels stay inside the window at 0, 0. Two
// footprints are alike only if look and place both agree.
Footprint At(uint64_t look, float x, float y) { return {look, {x + 50, y + 50, 10, 10}}; }

struct Case {
  const char* what;
  std::vector<Footprint> before, after;
  std::vector<Rect> damage;
};

// Each rectangle has a pixel to spare on every side.
Rect Spared(float x, float y, float width, float height) {
  // Takes the same coordinates as At: 50 less the spare pixel gives 49, and a pixel on both sides
  // adds two to the size.
  return {x + 49, y + 49, width + 2, height + 2};
}

// Opaque all over, and over the bottom half of what At puts at 0, 0.
const Footprint kCover{9, {0, 0, 200, 200}, {0, 0, 200, 200}};
// At puts its square at 50 to 60, so a cover that ends at 55 hides the upper half.
const Footprint kLowCover{9, {0, 0, 200, 55}, {0, 0, 200, 55}};

TEST(DamageTest, CoversWhatOnlyOneFrameDraws) {
  const std::vector<Footprint> scene = {At(1, 0, 0), At(2, 100, 100), At(3, 500, 500)};
  // A move damages the old and the new place together: 100 to 110 and 104 to 114 give a width of
  // 14. Of two things swapped, only one needs drawing again. An opaque cover hides one pixel less
  // than its size, so the low one, ending at 55, leaves damage from 54 to 61. At the window's edge
  // the spared rectangle from 994, -6 to 1006, 6 is cut to 994, 0, 6, 6.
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
      // Outlines drawn in four rectangles, cut apart where their spare pixels overlap.
      {"a changed outline leaves its clear middle",
       {{1, {100, 100, 100, 100}, {}, {120, 120, 60, 60}}},
       {{2, {100, 100, 100, 100}, {}, {120, 120, 60, 60}}},
       {Rect{99, 99, 102, 22}, Rect{99, 179, 102, 22}, Rect{99, 121, 22, 58},
        Rect{179, 121, 22, 58}}},
      {"not hidden by one that moved too",
       {At(1, 0, 0), kCover},
       {At(4, 2, 0), {10, {0, 0, 300, 300}, {0, 0, 300, 300}}},
       {Rect{0, 0, 301, 301}}},
  };
  for (const Case& each : cases) {
    // The order of the rectangles is left open.
    EXPECT_THAT(Damage(each.before, each.after, kWindow),
                testing::UnorderedElementsAreArray(each.damage))
        << each.what;
  }
}

// Between what stays alike at the start and at the end.
TEST(DamageTest, IsOneRectangleRoundAllThatChangedWhenMuchChanged) {
  struct Case {
    const char* what;
    int count, columns;
    Vec2 apart, moved_by;
    Rect damage;
  };
  // The thousand share one row of 90 places, ten apart, which makes 900 wide. The 65 fill rows of
  // 16: the last column starts at 900 and the last row at 440, and with the move and the size of
  // ten that gives 914 by 452.
  const Case cases[] = {
      {"a thousand changed", 1000, 90, {10, 0}, {0, 0}, Spared(0, 0, 900, 10)},
      // One more than are joined pair by pair within a frame.
      {"65 moved all over", 65, 16, {60, 110}, {4, 2}, Spared(0, 0, 914, 452)},
  };
  for (const Case& each : cases) {
    // This thing and the one added after the loop are the same in both frames. They lie far below
    // the rest, so counting them as changed would stretch the rectangle.
    std::vector<Footprint> before = {At(1, 0, 900)}, after = before;
    for (int i = 0; i < each.count; ++i) {
      const Vec2 at = Vec2(i % each.columns, i / each.columns) * each.apart;
      // The looks start at 10 here and at 5000 in the other frame, so no two match, even where
      // nothing moves.
      before.push_back(At(uint64_t(i) + 10, at.x, at.y));
      after.push_back(At(uint64_t(i) + 5000, at.x + each.moved_by.x, at.y + each.moved_by.y));
    }
    before.push_back(At(2, 900, 900));
    after.push_back(At(2, 900, 900));
    EXPECT_THAT(Damage(before, after, kWindow), testing::ElementsAre(each.damage)) << each.what;
  }
}

TEST(DamageTest, JoinsManySmallChangesIntoAFewRectanglesApart) {
  struct Case {
    const char* what;
    int count;
    Vec2 (*place)(int i);
    Vec2 moved_by;
    float side;
  };
  const Case cases[] = {
      {"40 changed along a slope", 40, [](int i) { return Vec2(20, 13) * float(i); }, {0, 0}, 60},
      // 128 edits, the most that are joined.
      {"64 moved all over", 64, [](int i) { return Vec2(i % 8, i / 8) * 110.f; }, {4, 2}, 10},
  };
  // An empty rectangle stands for no clear middle and has to stay as it is.
  const auto shifted = [](Rect rect, Vec2 by) {
    return rect.IsEmpty() ? rect : Rect{rect.x + by.x, rect.y + by.y, rect.width, rect.height};
  };
  for (const Case& each : cases) {
    for (const bool outlines : {false, true}) {
      SCOPED_TRACE(fmt::format("{}, {}", each.what, outlines ? "outlines" : "solid"));
      std::vector<Footprint> before, after;
      for (int i = 0; i < each.count; ++i) {
        const Vec2 at = each.place(i);
        Footprint thing = At(uint64_t(i), at.x, at.y);
        thing.bounds.width = thing.bounds.height = each.side;
        // Leaves a frame a sixth of the side wide, with a middle that shows what lies beneath.
        if (outlines) thing.clear = thing.bounds.Grown(-each.side / 6);
        before.push_back(thing);
        // No look of one frame occurs in the other, so each thing counts as changed even where it
        // stays in place.
        thing.look += 100;
        thing.bounds = shifted(thing.bounds, each.moved_by);
        thing.clear = shifted(thing.clear, each.moved_by);
        after.push_back(thing);
      }
      const std::vector<Rect> damage = Damage(before, after, kWindow);
      EXPECT_GT(damage.size(), 1u);
      EXPECT_LE(damage.size(), 12u);
      float covered = 0;
      for (size_t i = 0; i < damage.size(); ++i) {
        covered += damage[i].Area();
        // The rectangles must not overlap for the sums below to mean anything: a part covered
        // twice would make up for one left out.
        for (size_t j = i + 1; j < damage.size(); ++j) {
          EXPECT_TRUE(damage[i].Intersection(damage[j]).IsEmpty()) << i << " overlaps " << j;
        }
      }
      for (const auto* frame : {&before, &after}) {
        for (const Footprint& thing : *frame) {
          // Only what a thing draws has to be covered, in its old place and in its new one. The
          // clear middle may be left out.
          for (const Rect& part : thing.bounds.Without(thing.clear)) {
            float inside = 0;
            for (const Rect& rect : damage) inside += rect.Intersection(part).Area();
            EXPECT_EQ(inside, part.Area());
          }
        }
      }
      // Joining must still pay, with less to draw than the whole window.
      EXPECT_LT(covered, kWindow.Area());
    }
  }
}

}  // namespace
}  // namespace lumora
