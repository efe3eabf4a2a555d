#pragma once

#include "rewards/boosters/boosters.h"

namespace lumora {

// How a booster is shown to the player.
struct BoosterLook {
  const char* emoji;
  const char* caption;
};

constexpr BoosterLook LookOf(TypeBooster type) {
  constexpr BoosterLook kLooks[] = {
      {"🖌", "Auto"}, {"🪣", "Fill"}, {"🪄", "Wand"}, {"🔍", "Finder"}};
  return kLooks[int(type) - 1];
}

}  // namespace lumora
