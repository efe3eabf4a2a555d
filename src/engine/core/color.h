#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace lumora {

// A colour as textures store it: 8 bits a channel, alpha not premultiplied.
struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  friend constexpr auto operator<=>(const Color32&, const Color32&) = default;
};

// A colour with channels from 0 to 1. `==` is exact; SameColor forgives rounding.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  static constexpr Color From(Color32 c) {
    return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f};
  }
  static constexpr Color Hex(uint32_t rgb) {
    return From({uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 255});
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr float Luminance() const { return 0.299f * r + 0.587f * g + 0.114f * b; }

  // Clamps each channel and rounds it half to even.
  Color32 To32() const {
    const auto byte = [](float v) { return uint8_t(std::rint(std::clamp(v, 0.f, 1.f) * 255.f)); };
    return {byte(r), byte(g), byte(b), byte(a)};
  }

  friend constexpr bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

constexpr bool SameColor(Color x, Color y) {
  const float r = x.r - y.r, g = x.g - y.g, b = x.b - y.b, a = x.a - y.a;
  return r * r + g * g + b * b + a * a < 9.9999994e-11f;
}

constexpr Color Lerp(Color from, Color to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

}  // namespace lumora
