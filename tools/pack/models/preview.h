#pragma once

#include "engine/image/image.h"
#include "pack/models/model.h"

namespace lumora::pack {

// The model as the game first shows it, on a transparent background.
Image RenderPreview(const Model& model);

}  // namespace lumora::pack
