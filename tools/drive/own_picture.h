#pragma once

#include "data/records/image_info.h"
#include "engine/image/image.h"

namespace lumora {

// Stores an image, a texel for each cell, as a photo of the player's, and gives its record.
ImageInfo StoreOwnPicture(const Image& image);

}  // namespace lumora
