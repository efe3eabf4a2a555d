#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/color.h"

namespace lumora {

// Pixels in memory, bottom row first, each row from the left.
struct Image {
  Image() = default;
  Image(int width, int height, Color32 fill = {})
      : width(width), height(height), pixels(size_t(width) * height, fill) {}

  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  Color32& At(int x, int y) { return pixels[size_t(y) * width + x]; }
  Color32 At(int x, int y) const { return pixels[size_t(y) * width + x]; }

  friend bool operator==(const Image&, const Image&) = default;

  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;
};

}  // namespace lumora
