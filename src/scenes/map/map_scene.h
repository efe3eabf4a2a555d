#pragma once

#include "engine/scene/node.h"

namespace lumora {

void BuildMapScene(Node& scene);

}  // namespace lumora
