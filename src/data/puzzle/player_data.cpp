/*
 * Sizes the progress arrays and copies stored ones over them, both through one visitor of member
 * pointers.
 */
#include "data/puzzle/player_data.h"

#include <algorithm>

namespace lumora {

PlayerData::PlayerData(int levelsPerPack, int numPacks) {
  // With 12 and 60 this sizes the pack array to 720 too, and the next line cuts it to 60.
  ForEachArray([&](const char*, auto array) { (this->*array).resize(levelsPerPack * numPacks); });
  postcardCompleteStateArray.resize(numPacks);
}

bool PlayerData::TakeOver(const PlayerData& other) {
  bool fits = true;
  ForEachArray(
      [&](const char*, auto array) { fits &= (other.*array).size() <= (this->*array).size(); });
  if (!fits) return false;
  ForEachArray(
      [&](const char*, auto array) { std::ranges::copy(other.*array, (this->*array).begin()); });
  return true;
}

}  // namespace lumora
