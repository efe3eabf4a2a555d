#pragma once

#include "scenes/kit/ui.h"
#include "screens/widgets/popup.h"

namespace lumora {

// A message that drops in from the top of `screen`; a tap sends it away early. Build it last, so
// that it lies in front.
Popup& BuildMessagePanel(Ui screen);

}  // namespace lumora
