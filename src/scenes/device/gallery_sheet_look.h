/*
 * Declares the template from which a gallery sheet node is built.
 */
#pragma once

#include "engine/scene/node.h"

namespace lumora {

Template GallerySheetLook();

}  // namespace lumora
