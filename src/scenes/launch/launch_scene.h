/*
 * Declares the function that fills a node with the launch scene.
 */
#pragma once

#include "engine/scene/node.h"

namespace lumora {

void BuildLaunchScene(Node& scene);

}  // namespace lumora
