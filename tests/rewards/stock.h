/*
 * Reads and sets the four booster counts in GameData together, so that a test can compare a whole
 * stock at once.
 */
#pragma once

#include <array>

#include "data/preferences/game_data.h"

namespace lumora {

// Auto paint, fill, wand and finder.
using Stock = std::array<int, 4>;

inline Stock BoosterStock() {
  return {GameData::BoosterAutoPaint, GameData::FillCount, GameData::MagicCount,
          GameData::BoosterFindCount};
}

inline void SetBoosterStock(int count) {
  for (const Pref<int>& each : {GameData::BoosterAutoPaint, GameData::FillCount,
                                GameData::MagicCount, GameData::BoosterFindCount}) {
    each = count;
  }
  // Matches what a purchase of auto paint leaves: 50 with a stock, 0 without.
  GameData::BoosterAutoPaintPercent = count > 0 ? 50 : 0;
}

}  // namespace lumora
