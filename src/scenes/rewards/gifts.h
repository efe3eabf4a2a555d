#pragma once

#include "scenes/kit/ui.h"

namespace lumora {

class ColorsPanel;

// Gives the palette bar its gift boxes on `progress_bar`, and their reward panel in `overlay`.
void BuildGifts(ColorsPanel& palette, Ui progress_bar, Ui overlay);

}  // namespace lumora
