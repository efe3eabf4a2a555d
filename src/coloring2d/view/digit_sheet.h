#pragma once

#include "engine/render/texture.h"

namespace lumora {

// The digits 0 to 9 side by side, each centred in a box one em high and 0.625 wide. Alpha is the
// distance to the outline: 0.5 on it, 1 a quarter em inside and 0 as far outside.
const TexturePtr& DigitSheet();

}  // namespace lumora
