#pragma once

#include "engine/image/image.h"

namespace lumora::pack {

// The application icon: a square picture, enlarged, with its corners rounded.
Image MakeIcon(const Image& picture);

}  // namespace lumora::pack
