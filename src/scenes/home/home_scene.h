/*
 * Declares the builder that adds the main menu to a scene.
 */
#pragma once

#include "engine/scene/node.h"

namespace lumora {

void BuildHomeScene(Node& scene);

}  // namespace lumora
