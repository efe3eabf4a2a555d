/*
 * Declares the builder that adds the action sheet to a scene.
 */
#pragma once

#include "engine/scene/node.h"

namespace lumora {

void BuildActionSheet(Node& scene);

}  // namespace lumora
