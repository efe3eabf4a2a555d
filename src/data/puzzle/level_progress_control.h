#pragma once

#include "data/preferences/pref.h"
#include "data/puzzle/player_data.h"
#include "engine/scene/component.h"

namespace lumora {

// Keeps, for the run, the daily puzzle's best time and what the older puzzles left on the device.
class LevelProgressControl : public Component {
 public:
  static constexpr int LevelsPerPack = 12;
  static constexpr int NumberOfPacks = 60;
  // In seconds; it stands until there is a better one.
  static constexpr int kNoPersonalBest = 600;
  static constexpr Pref<int> DailyPersonalBest{"DailyPersonalBest"};

  static Ref<LevelProgressControl>& control();

  float dailyTodayPersonalBest = kNoPersonalBest;
  int hintPotCount = 0;
  // In ticks.
  int64_t hintPotLastPeriod = 0;
  PlayerData progress{LevelsPerPack, NumberOfPacks};

 private:
  void OnCreate() override;
  void LoadPreferences();
  void LoadProgress();
};

}  // namespace lumora
