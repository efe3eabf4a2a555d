/*
 * Runs one day of the daily-puzzle panel, from download to play. The day's identity selects a
 * picture from the catalogue, and both the icon and the puzzle get it through WithPicture. A press
 * downloads the icon if the day is not fetched yet, and otherwise opens the puzzle. Failures go
 * out through OnUnreachable.
 */
#include "screens/daily/puzzle_day.h"

#include "data/content/data_manager.h"
#include "data/preferences/pref.h"
#include "data/puzzle/puzzle_days.h"
#include "engine/core/log.h"
#include "screens/library/library_popup.h"
#include "screens/tiles/picture_opening.h"

namespace lumora {

void PuzzleDay::Init(int todayOffset, int stars) {
  // Callbacks are bound to this object, so it is replaced before the fields take on another day.
  requests_.emplace();
  identity_ = PuzzleDays::GetDailyIdentity(todayOffset);
  date_ = PuzzleDays::GetDailyDateString(todayOffset);
  dateNumText->text = PuzzleDays::GetDailyDateDayString(todayOffset);

  // An unplayed day earns no star and keeps its icon uncoloured in ShowIcon.
  is_silhouette_ = stars == PuzzleDays::kNotPlayed;
  for (int star = 0; star < DailyGame::kStars; ++star) {
    const bool is_earned = !is_silhouette_ && star < stars;
    earnedStars[star]->SetActive(is_earned);
    starMarkers[star]->SetActive(!is_earned);
  }

  puzzleReadyImg->Clear();
  ShowWaiting(false);
  const bool is_fetched = PuzzleDays::DailyDataExists(identity_);
  SetDailyButtonVerb(is_fetched ? "Play" : "Download");
  if (is_fetched) LoadDailyPuzzleIcon();
}

void PuzzleDay::PressDownloadorPlay() {
  Log::Info("PressDownloadorPlay()");
  // Comes first so that listeners can clear an old notice before this press may raise a new one.
  OnPressed();
  if (PuzzleDays::DailyDataExists(identity_)) {
    Log::Info("PLAY");
    ExecutePuzzle();
  } else {
    Log::Info("DOWNLOAD");
    ShowWaiting(true);
    LoadDailyPuzzleIcon();
  }
}

void PuzzleDay::WithPicture(std::function<void(const ImageInfo&)> use) {
  const auto pick = [this, use](const ImagesInfo& catalogue) {
    // Guards the index below, as an empty catalogue has no picture to pick.
    if (catalogue.Count() == 0) return Fail();
    use(catalogue.Images[PuzzleDays::GetIdentifyIndex(identity_, catalogue.Count())]);
  };
  DataManager::Instance().GetImages(/*force=*/false, {&*requests_, pick});
}

void PuzzleDay::LoadDailyPuzzleIcon() {
  WithPicture([this](const ImageInfo& picture) {
    const auto work = LastWorkOf(picture.Id);
    // The captured work stays alive until the preview arrives, when ShowIcon draws its progress.
    const auto show = [this, work](bool success, TexturePtr texture) {
      success ? ShowIcon(std::move(texture), work.get()) : Fail();
    };
    RequestPreview(picture, work != nullptr, {&*requests_, show});
  });
}

void PuzzleDay::ShowIcon(TexturePtr texture, const ISavedWorkData* work) {
  puzzleReadyImg->SetPicture(std::move(texture));
  if (!is_silhouette_) puzzleReadyImg->ShowInColor();
  if (work) puzzleReadyImg->SetProgress(*work);
  placeholder->SetActive(false);
  dlSpinner->SetActive(false);
  SetDailyButtonVerb("Play");
  // Marked only once a picture has arrived, so a failed download leaves the day unmarked.
  PuzzleDays::MarkFetched(identity_);
}

void PuzzleDay::ExecutePuzzle() {
  PrefsWrapper::Set("datafile", identity_);
  WithPicture([this](const ImageInfo& picture) {
    IsWithinReach(picture) ? LibraryPopup::ExecutePuzzle(picture) : OnUnreachable();
  });
}

void PuzzleDay::SetDailyButtonVerb(const std::string& verb) {
  buttonText->text = verb + " " + date_;
}

void PuzzleDay::ShowWaiting(bool waiting) {
  dlSpinner->SetActive(waiting);
  placeholder->SetActive(!waiting);
}

// Puts the placeholder back in place of the spinner; the button keeps its verb, so the player can
// press again.
void PuzzleDay::Fail() {
  ShowWaiting(false);
  OnUnreachable();
}

}  // namespace lumora
