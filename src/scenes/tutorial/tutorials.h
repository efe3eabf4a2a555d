/*
 * Declares the builders of the picture and 3D model tutorials, which fill the given root.
 */
#pragma once

#include "engine/scene/node.h"

namespace lumora {

void BuildTutorial(Node& root);
void BuildTutorial3D(Node& root);

}  // namespace lumora
