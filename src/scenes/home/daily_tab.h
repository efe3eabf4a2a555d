/*
 * Declares the daily tab's builder, whose puzzle-opening action comes from the caller.
 */
#pragma once

#include "scenes/kit/ui.h"
#include "screens/menu/menu_tab.h"

namespace lumora {

MenuTab& BuildDailyTab(Ui tabs, Handler open_puzzle);

// Its rows.
void AddDailyTemplates(std::vector<Template>& pooled);

}  // namespace lumora
