/*
 * Declares the template from which a share sheet node is built.
 */
#pragma once

#include "engine/scene/node.h"

namespace lumora {

Template ShareSheetLook();

}  // namespace lumora
