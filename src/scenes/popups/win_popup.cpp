#include "scenes/popups/win_popup.h"

#include "engine/ui/sprites.h"
#include "scenes/kit/confetti.h"
#include "scenes/kit/pieces.h"
#include "scenes/popups/message_panel.h"
#include "scenes/tiles/tiles.h"
#include "screens/win/popup_win.h"

namespace lumora {
namespace {

constexpr int kSuggestions = 3;
constexpr float kSideMargin = 48;
constexpr float kHeadingHeight = 76;
constexpr float kActionHeight = 190;
constexpr float kFooterHeight = theme::kButtonHeight + 56;

// Gives the picture all the height that the screen has to spare. On a low screen the actions move
// from below the picture to its side.
class WinLayout : public Component {
 public:
  Ref<Node> card, suggestions;
  std::vector<Ref<Node>> actions;

 private:
  void Layout() override {
    const Vec2 page = node().Size();
    const bool is_low = page.y < 1650;
    const float tile_height = is_low ? 220 : 300;
    const float more_height = suggestions->IsActive() ? kHeadingHeight + tile_height : 0;
    const float row_height = is_low ? 0 : kActionHeight + 24;
    const float room = page.y - theme::kTopBarHeight - row_height - more_height - kFooterHeight;
    const float side = std::min(room, is_low ? 760 : page.x - 2 * kSideMargin);
    const float gap = (room - side) / 4;

    const float top = theme::kTopBarHeight + gap;
    Ui(*card).Size(side, side).At(Anchor::Top, is_low ? -100 : 0, top + side / 2);
    for (int i = 0; i < int(actions.size()); ++i) {
      const float step = float(i - 1);
      if (is_low) {
        Ui(*actions[i]).At(Anchor::Top, side / 2 + 20, top + side / 2 + step * (kActionHeight + 8));
      } else {
        Ui(*actions[i]).At(Anchor::Top, step * 240, top + side + gap + row_height / 2 + 12);
      }
    }
    Ui(*suggestions).Bottom(more_height, kFooterHeight + gap);
  }
};

Ui BuildConfettiRain(Ui page) {
  ParticleStyle rain = Confetti();
  rain.per_second = 22;
  rain.seconds = 6;
  rain.speed = {180, 380};
  rain.direction = {255, 285};
  rain.gravity = 60;
  const Ui box = page.Box("ConfettiRain").Top(0, -20);
  box.Add<ParticleSystem>(rain);
  return box;
}

std::vector<Ref<Node>> BuildConfettiPoppers(Ui page) {
  std::vector<Ref<Node>> poppers;
  for (const auto& [side, aim] : {std::pair(Anchor::Left, 62.f), {Anchor::Right, 118.f}}) {
    ParticleStyle burst = Confetti();
    burst.burst = 45;
    burst.speed = {600, 2200};
    burst.direction = {aim - 20, aim + 20};
    burst.gravity = 700;
    burst.drag = 0.85f;
    const Ui popper = page.Box("ConfettiPopper").Size(0, 0).At(side);
    popper.Add<ParticleSystem>(burst);
    poppers.push_back(popper);
  }
  return poppers;
}

void BuildHeart(Ui card, PopupWin& popup) {
  const Ui button = card.Disc(100, theme::kPage).At(Anchor::BottomRight, 72, 72);
  button.OnClick(HANDLER(popup, BtnHeartFly));
  popup.sprHeart = Sprites::Icon("favorite");
  popup.imgHeart = button.Picture(Sprites::Icon("favorite_border")).Size(60, 60).Get<RawImage>();
  popup.imgHeart->color = theme::kAlert;
  popup.particleHeartFly = button.Box("Hearts").Inset(30).Add<ParticleSystem>(ParticleStyle{
      .burst = 14,
      .lifetime = {0.8f, 1.4f},
      .size = {36, 76},
      .speed = {250, 700},
      .direction = {80, 140},
      .spin = {-30, 30},
      .drag = 0.6f,
      .colors = {theme::kAlert, Lerp(theme::kAlert, kWhite, 0.35f)},
      .texture = popup.sprHeart,
  });
  popup.particleHeartFly->plays_on_enable = false;
}

Ui BuildCard(Ui page, PopupWin& popup) {
  const Ui card = page.Card();
  const Ui picture = card.Box().Inset(56);
  popup.m_view = BuildPictureView(picture.Box("Work"));
  popup.GO_Playback = picture.Picture().Named("Playback").Get<RawImage>();
  popup.GO_FX = Glitter(picture);
  BuildHeart(card, popup);
  return card;
}

Ui Action(Ui page, std::string icon, std::string caption, Handler handler) {
  const Ui action = page.Box().Size(200, kActionHeight);
  action.RoundButton(std::move(icon), std::move(handler), theme::kAction)
      .Size(124, 124)
      .Top(124, 6);
  action.Label(std::move(caption), theme::kCaption, theme::kQuietText).Bottom(50);
  return action;
}

Ui BuildSuggestions(Ui page, PopupWin& popup) {
  const Ui box = page.Box("Suggestions").Across(kSideMargin).Hidden();
  box.Label("More like this", theme::kHeading).Top(kHeadingHeight).Across(8).Aligned(Align::Left);
  for (int i = 0; i < kSuggestions; ++i) {
    const Ui place = box.Box().Down(kHeadingHeight, 0).Column(i, kSuggestions, 28);
    auto& tile = place.Add<EndGameImagePreview>();
    BuildImagePreview(place, tile, /*mark_scale=*/0.62f);
    popup.imagePreviews.emplace_back(tile);
  }
  return box;
}

Ui BuildConfirmation(Ui root, PopupWin& popup) {
  const Ui confirmation = root.Box("ConfirmReset").Hidden();
  const Ui card = Modal(confirmation, 700);
  card.Disc(180, theme::kSoftAction).Top(180, 56).Icon("refresh", 110, theme::kAction);
  card.Label("Start again?", 68).Top(90, 262).Across(48);
  card.Paragraph("You get a blank copy to colour. The finished one stays in My works.")
      .Top(120, 362)
      .Across(80);
  const Ui buttons = card.Box().Bottom(theme::kButtonHeight, 48).Across(48);
  buttons.PillButton("Cancel", HANDLER(popup, CancelReset), theme::kSoftAction).Column(0, 2, 28);
  buttons.PillButton("Restart", HANDLER(popup, ConfirmReset)).Column(1, 2, 28);
  return confirmation;
}

}  // namespace

void BuildWinPopup(Node& root) {
  auto& popup = root.Add<PopupWin>();
  const Ui page = Page(root);
  popup.GO_Praise.push_back(BuildConfettiRain(page));

  const Ui bar = page.Box("TopBar").Top(theme::kTopBarHeight);
  bar.RoundButton("close", HANDLER(popup, CloseButtonClick)).At(Anchor::Left, 86);
  popup.GO_Praise.push_back(bar.Label("Beautiful!", 76, theme::kAction).Across(180));
  popup.m_ratingPlace = bar.Box("Rating");

  auto& layout = page.Add<WinLayout>();
  layout.card = BuildCard(page, popup);
  layout.actions = {Action(page, "file_download", "Save", HANDLER(popup, SaveButtonClick)),
                    Action(page, "share", "Share", HANDLER(popup, ShareButtonClick)),
                    Action(page, "refresh", "Restart", HANDLER(popup, ClickBtnReset))};
  layout.suggestions = popup.GO_Suggestions = BuildSuggestions(page, popup);
  page.PillButton("Continue", HANDLER(popup, ReturnToMenu))
      .Width(680)
      .Bottom(theme::kButtonHeight, 26);

  for (const Ref<Node>& popper : BuildConfettiPoppers(page)) popup.GO_Praise.push_back(popper);
  popup.GO_PopupConfirmReset = BuildConfirmation(root, popup);
  // Its own, so that a message goes with the popup.
  BuildMessagePanel(root);
}

}  // namespace lumora
