#pragma once

#include "engine/ui/text.h"
#include "screens/daily/daily_game.h"
#include "screens/tiles/picture_view.h"

namespace lumora {

// One day on the daily-puzzle panel. Its button first fetches the day's picture and then plays it.
class PuzzleDay : public Component {
 public:
  void Init(int todayOffset, int stars);
  void PressDownloadorPlay();

  // The picture could not be fetched or opened.
  Event<> OnUnreachable;
  Event<> OnPressed;

  Ref<PictureView> puzzleReadyImg;
  // Where the picture will be.
  Ref<Node> placeholder;
  Ref<Node> dlSpinner;
  Ref<Text> dateNumText;
  Ref<Text> buttonText;
  std::array<Ref<Node>, DailyGame::kStars> earnedStars, starMarkers;

 private:
  // Calls `use` with the day's picture, for as long as this is that day.
  void WithPicture(std::function<void(const ImageInfo&)> use);
  void LoadDailyPuzzleIcon();
  void ShowIcon(TexturePtr texture, const ISavedWorkData* work);
  void ExecutePuzzle();
  void SetDailyButtonVerb(const std::string& verb);
  void ShowWaiting(bool waiting);
  void Fail();

  // Owns the answers that are on their way.
  std::optional<Object> requests_;
  std::string identity_;
  std::string date_;
  bool is_silhouette_ = true;
};

}  // namespace lumora
