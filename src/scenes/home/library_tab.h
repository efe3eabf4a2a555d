#pragma once

#include "scenes/kit/ui.h"
#include "screens/library/library_popup.h"

namespace lumora {

// The tab goes into `tabs`; its enlarged preview into `overlays`, which covers the whole menu.
LibraryPopup& BuildLibraryTab(Ui tabs, Ui overlays);

// Its rows and chips.
void AddLibraryTemplates(std::vector<Template>& pooled);

}  // namespace lumora
