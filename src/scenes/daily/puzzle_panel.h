/*
 * Declares the builder that fills a node with the daily puzzle popup.
 */
#pragma once

#include "scenes/kit/ui.h"

namespace lumora {

void BuildPuzzlePanel(Ui root);

}  // namespace lumora
