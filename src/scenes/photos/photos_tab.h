#pragma once

#include "scenes/kit/ui.h"
#include "screens/menu/menu_tab.h"

namespace lumora {

// The tab lies in `tabs`; its panel lies in `overlays`, over the menu's bars.
MenuTab& BuildPhotosTab(Ui tabs, Ui overlays);

}  // namespace lumora
