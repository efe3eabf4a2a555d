#include "coloring2d/view/digit_sheet.h"

#include "engine/core/run_store.h"
#include "engine/ui/font.h"

namespace lumora {
namespace {

// A digit's box in texels, and the pixels it is rasterised with for each of them.
constexpr IVec2 kBox{30, 48};
constexpr float kOversampling = 3;
constexpr float kEmPixels = kBox.y * kOversampling;

float CoverageAt(const Image& glyph, IVec2 at) {
  return glyph.Contains(at.x, at.y) ? float(glyph.At(at.x, at.y).a) / 255 : 0;
}

// Where the coverage passes one half between neighbouring pixels.
std::vector<Vec2> Outline(const Image& glyph) {
  std::vector<Vec2> points;
  for (int y = -1; y < glyph.height; ++y) {
    for (int x = -1; x < glyph.width; ++x) {
      for (const IVec2 step : {IVec2(1, 0), IVec2(0, 1)}) {
        const float here = CoverageAt(glyph, {x, y}), next = CoverageAt(glyph, IVec2(x, y) + step);
        if ((here < 0.5f) == (next < 0.5f)) continue;
        points.push_back(Vec2(x, y) + 0.5f + Vec2(step) * (0.5f - here) / (next - here));
      }
    }
  }
  return points;
}

// In pixels; positive inside the glyph.
float SignedDistance(const Image& glyph, const std::vector<Vec2>& outline, Vec2 point) {
  float nearest = kEmPixels * kEmPixels;
  for (const Vec2 each : outline) nearest = std::min(nearest, glm::dot(each - point, each - point));
  return std::sqrt(nearest) * (CoverageAt(glyph, glm::floor(point)) < 0.5f ? -1 : 1);
}

void DrawDigit(Image& sheet, int digit) {
  const Font& font = Font::ForText();
  const uint32_t index = font.Shape(std::to_string(digit)).glyphs.at(0).index;
  const Image glyph = font.Rasterise(index, kEmPixels, 0).image;
  const std::vector<Vec2> outline = Outline(glyph);
  // On the centre of a pixel, where its coverage tells inside from outside.
  const Vec2 origin =
      glm::floor((Vec2(glyph.width, glyph.height) - Vec2(kBox - 1) * kOversampling) / 2.f) + 0.5f;
  for (int y = 0; y < kBox.y; ++y) {
    for (int x = 0; x < kBox.x; ++x) {
      const float ems =
          SignedDistance(glyph, outline, origin + Vec2(x, y) * kOversampling) / kEmPixels;
      sheet.At(digit * kBox.x + x, y) = kWhite.WithAlpha(0.5f + 2 * ems).To32();
    }
  }
}

struct Sheet {
  Sheet() {
    Image image(10 * kBox.x, kBox.y);
    for (int digit = 0; digit < 10; ++digit) DrawDigit(image, digit);
    texture = Texture::Make(std::move(image), Filter::Bilinear);
  }

  TexturePtr texture;
};

}  // namespace

const TexturePtr& DigitSheet() { return PerRun<Sheet>().texture; }

}  // namespace lumora
