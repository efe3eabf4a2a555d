/*
 * Paints small overlay textures by calling a shading function for the middle of every pixel.
 */
#include "scenes/launch/filters.h"

#include "engine/core/math.h"

namespace lumora {
namespace {

constexpr int kSide = 32;

// `shade` is given each point of a cell from (-1, -1) to (1, 1).
TexturePtr Overlay(Color (*shade)(Vec2)) {
  Image image(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Half a pixel is added, so x = 0 gives 0.5 / 16 - 1 = -0.96875 and x = 31 gives 0.96875.
      image.At(x, y) = shade((Vec2(x, y) + 0.5f) * (2.f / kSide) - 1.f).To32();
    }
  }
  return Texture::Make(std::move(image), Filter::Bilinear);
}

Color Bevel(Vec2 point) {
  // Taking the larger coordinate makes the rim square.
  const float rim = glm::smoothstep(0.7f, 0.85f, std::max(std::abs(point.x), std::abs(point.y)));
  return (point.y > point.x ? kWhite : kBlack).WithAlpha(0.25f * rim);
}

Color Bead(Vec2 point) { return kWhite.WithAlpha(glm::smoothstep(0.88f, 1.f, glm::length(point))); }

}  // namespace

std::vector<TexturePtr> FilterOverlays() { return {nullptr, Overlay(Bevel), Overlay(Bead)}; }

}  // namespace lumora
