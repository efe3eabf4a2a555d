/*
 * Checks how the frame over a photo is sized, moved and kept inside it, in fractions of the
 * photo's sides, and when a picture needs fewer colours.
 */
#include "photos/creation/photo_crop.h"

#include <gtest/gtest.h>

#include "photos/creation/texture_coloring.h"

namespace lumora {
namespace {

Image Photo(int width, int height) { return Image(width, height, {9, 9, 9, 255}); }

TEST(PhotoCrop, StaysASquareInsideThePhoto) {
  PhotoCrop crop;
  crop.SetPhoto({1000, 500});
  EXPECT_EQ(crop.rect(), (Rect{0.25f, 0, 0.5f, 1}));
  crop.Zoom(2);
  EXPECT_EQ(crop.rect(), (Rect{0.375f, 0.25f, 0.25f, 0.5f}));
  crop.Pan({0.5f, -9});
  // Panning is counted in frames and moves the photo, so x = 0.375 - 0.5 * 0.25 = 0.25, while y
  // stops at the edge, 1 - 0.5 = 0.5.
  EXPECT_EQ(crop.rect(), (Rect{0.25f, 0.5f, 0.25f, 0.5f}));
  crop.Zoom(100);
  EXPECT_FLOAT_EQ(crop.rect().height, 0.2f);

  // The next photo is framed about the same centre.
  crop.SetPhoto({1000, 500});
  crop.Zoom(0.01f);
  EXPECT_NEAR(crop.rect().x, 0.125f, 1e-6);
  EXPECT_EQ(crop.rect().Size(), Vec2(0.5f, 1));
}

TEST(PhotoCrop, FramesAtLeastOnePixelOfAnyPhoto) {
  for (const IVec2 size : {IVec2(1, 1), {3, 2}, {1, 4001}, {4001, 41}}) {
    PhotoCrop crop;
    crop.SetPhoto(size);
    // A fifth of a small photo can be less than a pixel: 2 / 5 = 0.4 for the 3 by 2 one.
    crop.Zoom(5);
    crop.Pan(Vec2(-1e6));
    EXPECT_EQ(crop.Pixelate(Photo(size.x, size.y), 24), Photo(24, 24));
  }
}

TEST(TextureColoring, AsksForAReductionFromTheLimitOn) {
  Image picture(3, 1);
  picture.At(0, 0).r = 1;
  EXPECT_TRUE(TextureColoring::CheckToNeedConverColor(picture, 2));
  EXPECT_FALSE(TextureColoring::CheckToNeedConverColor(picture, 3));
}

}  // namespace
}  // namespace lumora
