#pragma once

#include "engine/scene/node.h"

namespace lumora {

void BuildRatePopup(Node& root);
void BuildNoInternetPopup(Node& root);
void BuildAdsBreakPopup(Node& root);

}  // namespace lumora
