#pragma once

#include "engine/core/event.h"

namespace lumora {

enum class TypeBooster { AUTO_PAINT = 1, BUCKET = 2, MAGIC_WAND = 3, FINDER = 4 };

// The player's stock of boosters.
namespace Boosters {

// The charge of a whole unit of auto paint.
inline constexpr int kFullCharge = 50;

int Count(TypeBooster type);
// Auto paint that had run out begins with a full charge.
void Grant(TypeBooster type, int amount);
// What a rewarded video is worth.
int VideoRefill(TypeBooster type);
// Grants that much, and then runs `granted`, only if the video earns its reward.
void RefillByVideo(TypeBooster type, Callback<> granted);
// The name of the pooled icon that shows a purchase.
const char* IconTemplate(TypeBooster type);

}  // namespace Boosters
}  // namespace lumora
