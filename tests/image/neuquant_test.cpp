/*
 * Checks that reducing a photo to a few colours stays close to a reference error, uses nearly all
 * the colours allowed and gives the same result when repeated.
 */
#include "engine/image/neuquant.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/image/codecs.h"
#include "engine/image/transform.h"
#include "support/paths.h"

namespace lumora {
namespace {

Image Clouds(int cells) {
  const std::string file = ReadText(TestsDir() + "/image/files/clouds.png");
  // Nearest sampling gives each cell a colour of the photo itself, with no blends.
  return ResizeNearest(DecodeImage(AsBytes(file)).value(), cells, cells);
}

double RmsError(const Image& a, const Image& b) {
  double sum = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    const Color32 x = a.pixels[i], y = b.pixels[i];
    for (const int difference : {x.r - y.r, x.g - y.g, x.b - y.b}) sum += difference * difference;
  }
  return std::sqrt(sum / double(3 * a.pixels.size()));
}

TEST(NeuQuant, IsAsFaithfulAsAnOctreeEvenOnTinyPictures) {
  // Cells a side, and the error that ImageMagick's `+dither -colors 32` leaves.
  const std::pair<int, double> kCases[] = {{100, 12.70}, {62, 12.46}, {40, 12.51}, {24, 12.79}};
  for (const auto& [cells, reference] : kCases) {
    const Image photo = Clouds(cells);
    // Up to 15 percent above the reference passes: at 100 cells a side, 1.15 x 12.70 = 14.6.
    EXPECT_LT(RmsError(photo, NeuQuantReduce(photo, 32, 10)), 1.15 * reference) << cells;
  }
}

TEST(NeuQuant, UsesItsColoursWithoutExceedingThemAndRepeatsItself) {
  const Image photo = Clouds(62);
  for (const size_t limit : {15, 32, 50}) {
    const Image reduced = NeuQuantReduce(photo, int(limit), 10);
    const size_t used = std::set(reduced.pixels.begin(), reduced.pixels.end()).size();
    EXPECT_LE(used, limit);
    // With 32 allowed, at least 30 have to be in use.
    EXPECT_GE(used, limit - 2);
    EXPECT_EQ(reduced, NeuQuantReduce(photo, int(limit), 10));
  }
}

}  // namespace
}  // namespace lumora
