#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace lumora {

// The pooled gems, booster icons, booster animations and stars.
void AddRewardEffects(std::vector<Template>& templates);

}  // namespace lumora
