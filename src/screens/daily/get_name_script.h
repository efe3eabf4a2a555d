#pragma once

#include "data/puzzle/puzzle_days.h"
#include "screens/daily/puzzle_day.h"
#include "screens/framework/base_popup.h"

namespace lumora {

// The daily-puzzle panel: a catalogue picture for each of the last three days, the personal best
// and the time to the next puzzle.
class GetNameScript : public BasePopup {
 public:
  std::string PopupName() const override { return "daily_art"; }
  static constexpr std::string_view kTemplate = "daily_art";

  // After each opening.
  void Init();
  void PressCloseButton();

  // Today first.
  std::array<Ref<PuzzleDay>, PuzzleDays::kCount> days;
  // Says that a picture is out of reach.
  Ref<Node> resultText;
  Ref<Text> rolloverTimeText;
  Ref<Text> bestTimeText;

 private:
  void OnCreate() override;
  Routine DailyRolloverCountdown();
};

}  // namespace lumora
