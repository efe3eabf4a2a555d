#pragma once

#include "engine/scene/node.h"

namespace lumora {

void BuildCreationPopup(Node& root);

}  // namespace lumora
