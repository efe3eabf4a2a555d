/*
 * Checks cropping past an image's edges and shrinking by area.
 */
#include "engine/image/transform.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

TEST(ImageTransform, CropFillsWhatLiesOutside) {
  const Color32 a{1}, b{2}, outside{9};
  Image image(2, 1);
  image.pixels = {a, b};
  EXPECT_EQ(Crop(image, 1, -1, 2, 2, outside).pixels, (std::vector{outside, outside, b, outside}));
}

TEST(ImageTransform, AreaResizeWeighsByCoverAndAlpha) {
  Image image(3, 1);
  image.pixels = {{90, 0, 0, 255}, {0, 90, 0, 255}, {0, 0, 255, 0}};
  // Each result pixel covers 1.5 source pixels: the first red is 90 / 1.5 = 60, and the last alpha
  // is 0.5 * 255 / 1.5 = 85.
  EXPECT_EQ(ResizeArea(image, 2, 1).pixels,
            (std::vector<Color32>{{60, 30, 0, 255}, {0, 90, 0, 85}}));
}

}  // namespace
}  // namespace lumora
