#pragma once

#include "scenes/kit/ui.h"

namespace lumora {

class BasePopup;

// Both start hidden. The menu's shop is a page of its own; the game's is a card over the picture.
BasePopup& BuildMenuShop(Ui parent);
Ui BuildGameShop(Ui parent);

}  // namespace lumora
