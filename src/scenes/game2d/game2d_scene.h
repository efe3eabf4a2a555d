/*
 * Declares the builder that fills an empty scene with the 2D colouring game.
 */
#pragma once

#include "engine/scene/node.h"

namespace lumora {

void BuildGame2DScene(Node& scene);

}  // namespace lumora
