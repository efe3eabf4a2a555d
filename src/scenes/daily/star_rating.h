#pragma once

#include "scenes/kit/ui.h"

namespace lumora {

// Gives a colouring scene its DailyGame. Its plate floats in `colouring_place` while a daily
// puzzle is coloured, and ends on a canvas of its own in front of the popups.
void BuildStarRating(Node& scene, Ui colouring_place);

}  // namespace lumora
