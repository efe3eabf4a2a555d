#pragma once

#include "engine/image/image.h"

namespace lumora::TextureColoring {

// Whether the picture has `maxColorCount` distinct colours or more.
bool CheckToNeedConverColor(const Image& texture, int maxColorCount);

}  // namespace lumora::TextureColoring
