#pragma once

#include "engine/scene/node.h"

namespace lumora {

// Gives a colouring scene its DailyGame, on a canvas of its own in front of the popups.
void BuildStarRating(Node& scene);

}  // namespace lumora
