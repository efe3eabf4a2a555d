#pragma once

#include <vector>

#include "engine/core/math.h"

namespace lumora {

// A cell or cube still to colour, and the window pixel at which a finger reaches it.
struct OpenCell {
  int number;
  Vec2 point;
};

// Whether a finger at that window pixel lands on the work area of a game screen.
bool ReachesPicture(Vec2 point);
// Those of the open picture that a finger would reach now.
std::vector<OpenCell> ReachableCells();

}  // namespace lumora
