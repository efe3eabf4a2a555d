/*
 * Checks the CIEDE2000 colour difference against published values, the conversion to Lab against
 * known colours, and the merging of colours that lie within a given difference of each other.
 */
#include "engine/image/color_difference.h"

#include <gtest/gtest.h>

#include <set>

namespace lumora {
namespace {

TEST(ColorDifference, MatchesThePublishedPairs) {
  // From Sharma, Wu and Dalal's table of test data: the hard cases of the hue's turn and of greys.
  const struct {
    Lab first, second;
    double difference;
  } kPairs[] = {
      {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
      {{50, 3.1571, -77.2803}, {50, 0, -82.7485}, 2.8615},
      {{50, 0, 0}, {50, -1, 2}, 2.3669},
      {{50, 2.49, -0.001}, {50, -2.49, 0.0009}, 7.1792},
      {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
      {{50, 2.5, 0}, {61, -5, 29}, 22.8977},
      {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
      {{63.0109, -31.0961, -5.8663}, {62.8187, -29.7946, -4.0864}, 1.2630},
      {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
      {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
  };
  for (const auto& [first, second, difference] : kPairs) {
    // The table has four decimals, hence the tolerance. The swapped call shows that the order of
    // the two colours does not matter.
    EXPECT_NEAR(Ciede2000(first, second), difference, 1e-4) << first.l << " " << second.l;
    EXPECT_NEAR(Ciede2000(second, first), difference, 1e-4);
  }
}

TEST(ColorDifference, LabOfWhiteAndOfAPrimary) {
  const Lab white = ToLab({255, 255, 255, 255}), red = ToLab({255, 0, 0, 255});
  EXPECT_NEAR(white.l, 100, 1e-3);
  EXPECT_NEAR(white.a, 0, 1e-3);
  EXPECT_NEAR(white.b, 0, 1e-3);
  EXPECT_NEAR(red.l, 53.24, 0.01);
  EXPECT_NEAR(red.a, 80.09, 0.01);
  EXPECT_NEAR(red.b, 67.20, 0.01);
}

TEST(ColorDifference, CloseColoursTakeTheCommonestAndKeepTheirAlpha) {
  // Three reds of a rose that no eye tells apart, and a green.
  const Color32 kReds[] = {{225, 60, 56, 255}, {220, 55, 46, 128}, {231, 52, 47, 255}};
  const Color32 kGreen{40, 160, 60, 255};
  Image image(10, 1);
  // The second red fills four pixels, the other two reds and the green two each, so the second
  // wins although it is not listed first.
  for (int x = 0; x < 10; ++x)
    image.At(x, 0) = x < 4 ? kReds[1] : x < 6 ? kReds[0] : x < 8 ? kReds[2] : kGreen;

  const Image merged = MergeCloseColors(image, 3);
  for (int x = 0; x < 8; ++x) {
    // Pixels 0 to 7 all take 220, 55, 46, yet 0 to 3 stay at alpha 128 and 4 to 7 at 255.
    EXPECT_EQ(merged.At(x, 0), (Color32{220, 55, 46, image.At(x, 0).a})) << x;
  }
  EXPECT_EQ(merged.At(9, 0), kGreen);
  // A second pass finds nothing left to merge.
  EXPECT_EQ(MergeCloseColors(merged, 3), merged);
}

}  // namespace
}  // namespace lumora
