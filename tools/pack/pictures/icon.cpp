/*
 * Enlarges a picture to 256 pixels a side and rounds its corners by fading the alpha.
 */
#include "pack/pictures/icon.h"

#include "engine/image/transform.h"

namespace lumora::pack {

Image MakeIcon(const Image& picture) {
  constexpr int kSide = 256;
  constexpr float kRadius = 56;
  // How far a pixel's centre reaches into the corner zone: 0 from pixel 56 to 199, 55.5 at pixel
  // 0.
  const auto into_corner = [](int i) {
    return std::max(0.f, std::abs(i + 0.5f - kSide / 2.f) - (kSide / 2.f - kRadius));
  };

  Image icon = ResizeNearest(picture, kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const float inside = kRadius - std::hypot(into_corner(x), into_corner(y));
      icon.At(x, y).a = uint8_t(icon.At(x, y).a * std::clamp(inside + 0.5f, 0.f, 1.f));
    }
  }
  return icon;
}

}  // namespace lumora::pack
