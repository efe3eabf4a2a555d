#pragma once

#include "scenes/kit/ui.h"

// The map event's popups and its page in the Library.
namespace lumora {

void AddEventPopups(std::vector<Template>& popups);

// Hidden at first.
Ui BuildFinalGiftPanel(Ui parent);

// Fills `root`.
void BuildEventPage(Ui root, Handler load_map);

}  // namespace lumora
