#pragma once

#include <cstdint>
#include <vector>

namespace lumora {

// The older puzzle progress: nine values for each level and one for each pack.
struct PlayerData {
  PlayerData() = default;
  PlayerData(int levelsPerPack, int numPacks);

  // Copies each of the other's arrays over the start of its own. When one is too long for that,
  // nothing changes and the answer is false.
  bool TakeOver(const PlayerData& other);

  static void Describe(auto& stored) {
    stored.Named("PlayerData");
    ForEachArray(stored);
  }

  std::vector<int32_t> levelOffsetArray, completeArray, movesPerfectArray, movesTakenArray,
      starsArray, timeTakenArray, attemptsTakenArray, hintsRemainingArray;
  std::vector<int64_t> hintsLastTimeArray;
  std::vector<int32_t> postcardCompleteStateArray;

 private:
  static void ForEachArray(auto&& visit) {
    visit("levelOffsetArray", &PlayerData::levelOffsetArray);
    visit("completeArray", &PlayerData::completeArray);
    visit("movesPerfectArray", &PlayerData::movesPerfectArray);
    visit("movesTakenArray", &PlayerData::movesTakenArray);
    visit("starsArray", &PlayerData::starsArray);
    visit("timeTakenArray", &PlayerData::timeTakenArray);
    visit("attemptsTakenArray", &PlayerData::attemptsTakenArray);
    visit("hintsRemainingArray", &PlayerData::hintsRemainingArray);
    visit("hintsLastTimeArray", &PlayerData::hintsLastTimeArray);
    visit("postcardCompleteStateArray", &PlayerData::postcardCompleteStateArray);
  }
};

}  // namespace lumora
