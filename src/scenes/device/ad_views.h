#pragma once

#include "engine/scene/node.h"

// How the placeholder ads look.
namespace lumora {

Template BannerTemplate();
Template CollapsibleBannerTemplate();
Template AdCardTemplate();

}  // namespace lumora
