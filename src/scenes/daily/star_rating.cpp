#include "scenes/daily/star_rating.h"

#include "scenes/kit/ui.h"
#include "screens/daily/daily_game.h"
#include "screens/framework/popup_manager.h"

namespace lumora {
namespace {

constexpr int kOverThePopups = 10;

Animator& PopsUp(Ui part, float seconds) {
  const auto grow = [&node = part.node()](float t) { node.scale = Vec3(Eased(Ease::OutBack, t)); };
  grow(0);
  return part.Add<Animator>().AddState(DailyGame::kAppear, {.seconds = seconds, .pose = grow});
}

// The plate takes the place of the end-of-picture popup's title, and would cover the top bar of the
// game screen behind it.
void ShowUntilThePopupCloses(Node& plate) {
  plate.SetActive(true);
  PopupManager::Instance().OnSceneHidden.Add(&plate, [&plate](bool covered) {
    if (!covered) plate.SetActive(false);
  });
}

}  // namespace

void BuildStarRating(Node& scene) {
  const Ui canvas = scene.AddChild("DailyGame");
  canvas.Add<Canvas>(kOverThePopups);
  auto& rating = canvas.Add<DailyGame>();

  const Ui plate = canvas.Pill(theme::kAction).Shadowed().Size(580, 140).At(Anchor::Top, 0, 90);
  plate.Named("Stars").Hidden();
  PopsUp(plate, 0.25f).Play(DailyGame::kAppear);
  rating.OnSequenceShown.Add(&rating, [plate] { ShowUntilThePopupCloses(plate.node()); });

  for (int star = 0; star < DailyGame::kStars; ++star) {
    const Ui place = plate.Box().At(Anchor::Center, float(star - 1) * 150);
    rating.emptyStarsArray[star] = PopsUp(place.Icon("star", 122, kWhite.WithAlpha(0.3f)), 0.5f);
    const Ui earned = place.Icon("star", 128, theme::kReward).Named("EarnedStar").Hidden();
    PopsUp(earned, 0.3f).Play(DailyGame::kAppear);
    rating.fullStarsArray[star] = earned;
  }
}

}  // namespace lumora
