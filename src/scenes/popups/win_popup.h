#pragma once

#include "engine/scene/node.h"

namespace lumora {

void BuildWinPopup(Node& root);

}  // namespace lumora
