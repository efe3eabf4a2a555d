#pragma once

#include "engine/image/image.h"

namespace lumora::pack {

inline constexpr Color32 kBackground{255, 255, 255, 0};

// A smooth drawing as `size` x `size` cells. Its colours are reduced first, and each cell then
// takes the one that covers most of it; averaging would make mud.
Image Pixelate(const Image& drawing, int size, int max_colors);

// Merges the colours that look alike or exceed `max_colors`, and drops those of a stray cell or
// two.
void TidyColors(Image& picture, int max_colors);

}  // namespace lumora::pack
