/*
 * Checks the reading and writing of PNG and JPEG files: exact values for PNG, near ones for JPEG,
 * and the refusal of oversized or cut-off input. Several tests give each quarter of a picture its
 * own colour, so that the four corners show whether it was turned, mirrored or misread.
 */
#include "engine/image/codecs.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>

#include "engine/image/transform.h"
#include "support/paths.h"

namespace lumora {
namespace {

constexpr Color32 kR{255, 0, 0, 255}, kG{0, 255, 0, 255}, kB{0, 0, 255, 255};
constexpr Color32 kW{255, 255, 255, 255}, kGrey{100, 100, 100, 255};

// Top left, top right, bottom left, bottom right.
using Corners = std::array<Color32, 4>;

Bytes Sample(const std::string& name) {
  std::ifstream file(TestsDir() + "/image/files/" + name, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(file), {});
}

Image Quadrants(int width, int height) {
  Image image(2, 2);
  // Row 0 is the bottom one, so blue and white lie below red and green.
  image.pixels = {kB, kW, kR, kG};
  return ResizeNearest(image, width, height);
}

void ExpectCorners(const std::optional<Image>& image, const Corners& corners, int tolerance) {
  // A failed ASSERT_TRUE leaves this function before the empty optional is read; the calling test
  // goes on.
  ASSERT_TRUE(image);
  for (int i = 0; i < 4; ++i) {
    const Color32 c = image->At(i % 2 ? image->width - 1 : 0, i / 2 ? 0 : image->height - 1);
    EXPECT_NEAR(c.r, corners[i].r, tolerance) << "corner " << i;
    EXPECT_NEAR(c.g, corners[i].g, tolerance) << "corner " << i;
    EXPECT_NEAR(c.b, corners[i].b, tolerance) << "corner " << i;
    EXPECT_EQ(c.a, 255);
  }
}

Bytes WithOrientation(Bytes jpeg, uint8_t orientation) {
  const Bytes segment = {0xFF, 0xE1, 0, 34, 'E', 'x',         'i', 'f', 0,    0,    'M', 'M',
                         0,    42,   0, 0,  0,   8,           0,   1,   0x01, 0x12, 0,   3,
                         0,    0,    0, 1,  0,   orientation, 0,   0,   0,    0,    0,   0};
  // A JPEG opens with a two-byte start marker, and the segment has to come after it. jpeg is a
  // copy, so a caller can reuse one picture for all orientations.
  jpeg.insert(jpeg.begin() + 2, segment.begin(), segment.end());
  return jpeg;
}

TEST(Codecs, PngKeepsEveryValueEvenOfTransparentPixels) {
  Image image(3, 1);
  image.pixels = {{255, 255, 255, 0}, {1, 2, 3, 4}, {200, 100, 50, 255}};
  EXPECT_EQ(DecodeImage(EncodePng(image)), image);

  const Bytes without_alpha = EncodePng(image, Channels::Rgb);
  for (Color32& pixel : image.pixels) pixel.a = 255;
  EXPECT_EQ(DecodeImage(without_alpha), image);
}

TEST(Codecs, ReadsEveryColourTypeTheRightWayUp) {
  const Corners colours{kR, kG, kB, kW}, greys{kGrey, kGrey, kGrey, kGrey};
  const std::pair<std::string, Corners> cases[] = {
      {"paletted.png", colours},    {"interlaced_16_bit.png", colours},
      {"progressive.jpg", colours}, {"cmyk.jpg", colours},
      {"grey.jpg", greys},          {"grey_with_gamma.png", greys}};
  for (const auto& [name, corners] : cases) {
    SCOPED_TRACE(name);
    ExpectCorners(DecodeImage(Sample(name)), corners, name.ends_with("png") ? 0 : 4);
  }
}

TEST(Codecs, TurnsPhotosUpright) {
  // The corners expected after turning. With orientation 6, for one, the stored bottom left, blue,
  // comes out at the top left: a quarter turn clockwise.
  const Corners by_orientation[] = {{kR, kG, kB, kW}, {kG, kR, kW, kB}, {kW, kB, kG, kR},
                                    {kB, kW, kR, kG}, {kR, kB, kG, kW}, {kB, kR, kW, kG},
                                    {kW, kG, kB, kR}, {kG, kW, kR, kB}};
  const Bytes jpeg = EncodeJpeg(Quadrants(32, 16), 95);
  for (int orientation = 1; orientation <= 8; ++orientation) {
    SCOPED_TRACE(orientation);
    ExpectCorners(DecodeImage(WithOrientation(jpeg, orientation)), by_orientation[orientation - 1],
                  4);
  }
}

TEST(Codecs, HonoursTheSizeOptions) {
  const Image image = Quadrants(128, 64);
  for (const Bytes& file : {EncodePng(image), EncodeJpeg(image, 80)}) {
    EXPECT_TRUE(DecodeImage(file, {.max_pixels = 128 * 64}));
    EXPECT_FALSE(DecodeImage(file, {.max_pixels = 128 * 64 - 1}));
  }
  // The JPEG is shrunk to a quarter: 64 / 4 = 16 still reaches 15, while 64 / 8 = 8 would not. The
  // shorter side counts, for 128 / 8 would have been enough.
  EXPECT_EQ(DecodeImage(EncodeJpeg(image, 80), {.thumbnail_side = 15})->height, 16);
}

TEST(Codecs, RefusesCutOffFilesAndSurvivesDamagedOnesInSilence) {
  testing::internal::CaptureStderr();
  for (const Bytes& file : {Sample("interlaced_16_bit.png"), Sample("progressive.jpg"),
                            WithOrientation(EncodeJpeg(Quadrants(32, 16), 80), 6)}) {
    // The last two bytes of a JPEG hold no pixels.
    for (size_t i = 0; i + 2 < file.size(); ++i) {
      EXPECT_FALSE(DecodeImage(ByteView(file).first(i))) << i;
      Bytes damaged = file;
      damaged[i] ^= 0xA5;
      // Some damage still leaves a readable picture, so the result is ignored; the call only has
      // to return and print nothing. The limit keeps a damaged size from asking for a huge image.
      DecodeImage(damaged, {.max_pixels = 4096});
    }
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace lumora
