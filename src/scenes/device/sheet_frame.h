#pragma once

#include "platform/local/device_sheet.h"
#include "scenes/kit/ui.h"

namespace lumora {

// Makes the sheet's node a canvas that dims the game, with a titled panel along the bottom, its
// CloseSheet button and a message panel in front. Gives the part of the panel, `height` high, that
// is the sheet's to fill.
Ui SheetFrame(DeviceSheet& sheet, std::string title, float height);

}  // namespace lumora
