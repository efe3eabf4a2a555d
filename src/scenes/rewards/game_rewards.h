#pragma once

#include "scenes/game/game_bars.h"

namespace lumora {

class NewWorkbook;

// Adds to the 2D game screen its booster buttons and tips, its gift boxes and its shop.
void BuildGameRewards(NewWorkbook& screen, const GameBars& bars);

}  // namespace lumora
