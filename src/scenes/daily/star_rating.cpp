#include "scenes/daily/star_rating.h"

#include "scenes/kit/ui.h"
#include "screens/daily/daily_game.h"
#include "screens/framework/popup_manager.h"
#include "screens/win/popup_win.h"

namespace lumora {
namespace {

constexpr int kOverThePopups = 10;
// While colouring, the plate floats under the top bar, as small as the pills in its corners.
constexpr float kColouringScale = 0.55f;
constexpr float kColouringY = 72;
// At the end it takes the place of the end-of-picture popup's title.
constexpr float kTitleY = 90;

Animator& PopsUp(Ui part, float seconds) {
  const auto grow = [&node = part.node()](float t) { node.scale = Vec3(Eased(Ease::OutBack, t)); };
  grow(0);
  return part.Add<Animator>().AddState(DailyGame::kAppear, {.seconds = seconds, .pose = grow});
}

// The plate holds its place; the plate within it grows in.
void Place(Ui holder, Node& parent, float y, float scale) {
  holder.node().SetParent(parent);
  holder.At(Anchor::Top, 0, y);
  holder.node().scale = Vec3(scale, scale, 1);
}

// At the end the plate lies in the end-of-picture popup, so that what opens over the popup dims it
// too. Until the popup is there it stands in the same place over everything. It would cover the top
// bar of the game screen behind the popup.
void ShowInTheEndOfPicturePopup(Ui holder, Node& canvas) {
  const auto join = [holder, &canvas] {
    const PopupWin* popup = World::Get().Find<PopupWin>();
    Place(holder, popup ? *popup->m_ratingPlace : canvas, kTitleY, 1);
  };
  join();
  PopupManager::Instance().OnSceneHidden.Add(&holder.node(), [holder, join](bool covered) {
    if (covered) {
      join();
    } else {
      holder.node().SetActive(false);
    }
  });
}

}  // namespace

void BuildStarRating(Node& scene, Ui colouring_place) {
  const Ui canvas = scene.AddChild("DailyGame");
  canvas.Add<Canvas>(kOverThePopups);
  auto& rating = canvas.Add<DailyGame>();

  const Ui holder = colouring_place.Box("Stars").Size(580, 140).Hidden();
  const Ui plate = holder.Pill(theme::kAction).Shadowed();
  Animator& grow = PopsUp(plate, 0.25f);
  rating.OnPlay.Add(&rating, [holder, colouring_place, &grow] {
    Place(holder, colouring_place.node(), kColouringY, kColouringScale);
    holder.node().SetActive(true);
    grow.Play(DailyGame::kAppear);
  });
  rating.OnSequenceShown.Add(&rating, [holder, canvas, &grow] {
    ShowInTheEndOfPicturePopup(holder, canvas.node());
    grow.Play(DailyGame::kAppear);
  });

  for (int star = 0; star < DailyGame::kStars; ++star) {
    const Ui place = plate.Box().At(Anchor::Center, float(star - 1) * 150);
    const Ui outline = place.Icon("star", 122, kWhite.WithAlpha(0.3f));
    rating.emptyStarsArray[star] = PopsUp(outline, 0.5f);
    // Shown from the start; the sequence makes them appear again.
    outline.node().scale = Vec3(1);
    const Ui earned = place.Icon("star", 128, theme::kReward).Named("EarnedStar").Hidden();
    PopsUp(earned, 0.3f).Play(DailyGame::kAppear);
    rating.fullStarsArray[star] = earned;
  }
}

}  // namespace lumora
