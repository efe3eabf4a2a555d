/*
 * Fills the daily-puzzle panel when it opens and keeps its countdown going. Init hands each day
 * its offset and stars, and the days report back through events that show or hide the out-of-reach
 * notice.
 */
#include "screens/daily/get_name_script.h"

#include "app/sound/sound_manager.h"
#include "data/puzzle/level_progress_control.h"
#include "engine/core/log.h"
#include "screens/framework/popup_manager.h"

namespace lumora {
namespace {

constexpr float kCountdownInterval = 60;

// Seconds as minutes and seconds, or minutes as hours and minutes.
std::string AsClock(int count) { return fmt::format("{:02}:{:02}", count / 60, count % 60); }

}  // namespace

void GetNameScript::Init() {
  resultText->SetActive(false);
  const auto stars = PuzzleDays::RollRecordsForward();
  // The age is negated into an offset: today is 0 and yesterday is -1.
  for (int age = 0; age < PuzzleDays::kCount; ++age) days[age]->Init(-age, stars[age]);

  const float best = LevelProgressControl::control()->dailyTodayPersonalBest;
  bestTimeText->text = "Today's Personal Best Time is " + AsClock(int(best));
  StartRoutine(DailyRolloverCountdown());
}

void GetNameScript::PressCloseButton() {
  PlayTapSound();
  PopupManager::Instance().CloseMe(*this);
}

void GetNameScript::OnCreate() {
  for (const Ref<PuzzleDay>& day : days) {
    day->OnUnreachable.Add(this, [this] { resultText->SetActive(true); });
    // A new press clears the notice of an earlier failure; PuzzleDay raises this event before it
    // fetches, so a new failure still shows.
    day->OnPressed.Add(this, [this] {
      PlayTapSound();
      resultText->SetActive(false);
    });
  }
}

Routine GetNameScript::DailyRolloverCountdown() {
  for (;;) {
    const DateTime now = PuzzleDays::Now(), midnight = now.Date().AddDays(1);
    // Whole minutes go in, so the clock reads hours and minutes: 5400 seconds left give 90 and
    // show as 01:30.
    const std::string left = AsClock(int(midnight.SecondsSince(now) / 60));
    rolloverTimeText->text = "New Daily Puzzle in " + left;
    Log::Info("UTC Now today (PST) : {}", now.ToIso());
    Log::Info("UTC Rollover midnight 24 hrs early (PST) : {}", now.Date().ToIso());
    Log::Info("UTC Rollover midnight (PST) : {}", midnight.ToIso());
    Log::Info("Time until roll over {}", left);
    co_await Seconds(kCountdownInterval);
  }
}

}  // namespace lumora
