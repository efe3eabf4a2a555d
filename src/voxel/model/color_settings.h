#pragma once

#include <span>
#include <vector>

#include "engine/core/color.h"

namespace lumora {

// The distinct colours of a palette in their order, without transparent black.
struct ColorSettings {
  explicit ColorSettings(std::span<const Color> palette) {
    for (const Color color : palette) {
      if (color != kClear && std::ranges::count(colors, color) == 0) colors.push_back(color);
    }
  }

  Color GetColorByIndex(int value) const {
    if (value == -1) return kWhite;
    return size_t(value) < colors.size() ? colors[value] : kClear;
  }

  std::vector<Color> colors;
};

}  // namespace lumora
