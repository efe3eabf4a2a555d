/*
 * Declares the builder that fills an empty scene with the 3D colouring game.
 */
#pragma once

#include "engine/scene/node.h"

namespace lumora {

void BuildGame3DScene(Node& scene);

}  // namespace lumora
