#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace lumora {

// Makes every scene known to the World.
void AddScenes();

// What the PrefabLoader and the ObjectPoolingManager hold.
std::vector<Template> PopupTemplates();
std::vector<Template> PooledTemplates();

}  // namespace lumora
