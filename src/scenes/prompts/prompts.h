#pragma once

#include "engine/scene/node.h"

namespace lumora {

Template PopupRateTemplate();
Template PopupNoInternetTemplate();
Template PopupAdsBreakTemplate();

}  // namespace lumora
