#pragma once

#include "scenes/kit/ui.h"
#include "screens/menu/menu_tab.h"

namespace lumora {

MenuTab& BuildMyWorksTab(Ui tabs);

// Its rows.
void AddMyWorksTemplates(std::vector<Template>& pooled);

}  // namespace lumora
