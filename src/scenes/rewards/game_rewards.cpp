#include "scenes/rewards/game_rewards.h"

#include "coloring2d/screen/new_workbook.h"
#include "engine/scene/tween.h"
#include "rewards/boosters/booster_buttons.h"
#include "rewards/boosters/booster_tips.h"
#include "scenes/kit/pieces.h"
#include "scenes/rewards/booster_look.h"
#include "scenes/rewards/gifts.h"
#include "scenes/rewards/shop.h"

namespace lumora {
namespace {

constexpr float kButtonSize = 116;
constexpr float kButtonPitch = 164;
constexpr float kBadgeSize = 54;
// The row's buttons hang a little low, which leaves room for their badges.
constexpr float kRowY = -12;

// Adds the next button of the row.
template <class T>
T& AddButton(Ui row, ColorsPanel& palette) {
  const float place = float(palette.boosterButtons.size()) - 1.5f;
  const Ui disc = row.Disc(kButtonSize, theme::kCard).Shadowed();
  T& button = disc.At(Anchor::Center, place * kButtonPitch, kRowY).Add<T>();
  palette.boosterButtons.emplace_back(button);
  return button;
}

// Last, so that it lies over the button's ring.
void AddFace(BoosterButton& button) {
  const Ui disc = button.node();
  disc.Emoji(LookOf(button.type()).emoji, 76);
  const Ui badge = disc.Disc(kBadgeSize, theme::kAction).At(Anchor::TopRight, 6, 12);
  button.m_FillsCountField = badge.Label("", 30, kWhite).Across(6).Get<Text>();
  button.GO_AddByAds = VideoMark(badge, kBadgeSize + 2);
}

void BuildModeButton(ModeButton& button, std::string name) {
  const Ui disc = button.node();
  disc.OnClick(HANDLER(button, Click)).Named(std::move(name));
  const Ui marker = disc.Pill(theme::kSoftAction).Inset(-7).Hidden();
  marker.Ring(0, 8, theme::kAction).Inset(0);
  button.m_activePointer = marker;
  AddFace(button);
}

void BuildAutoPaintButton(AutoPaintButton& button) {
  const Ui disc = Ui(button.node()).Named("AutoPaintButton");
  Button& widget = disc.Add<Button>();
  widget.OnDown.Add(&button, &AutoPaintButton::OnPointerDown);
  widget.OnUp.Add(&button, &AutoPaintButton::OnPointerUp);
  // Wide enough to be seen around the finger that holds it.
  button.m_image = disc.Ring(0, 12, theme::kDone).Inset(-14).Hidden().Get<Shape>();
  AddFace(button);
}

void BuildFindButton(FindButton& button) {
  Ui(button.node()).OnClick(HANDLER(button, Click)).Named("FindButton");
  AddFace(button);
}

class PopsUp : public Component {
  void OnEnable() override {
    node().scale = Vec3(0.4f);
    Tweens::Scale(node(), Vec3(1), 0.35f).WithEase(Ease::OutBack);
  }
};

// Tips lie at the ends of the row, where they hide no cell.
Ui Tip(Ui row, Anchor side, TypeBooster type, Handler claim) {
  const Ui tip = row.Pill(theme::kSoftReward).Shadowed().Size(172, 96).At(side, 104, kRowY);
  tip.Hidden().OnClick(std::move(claim)).Add<PopsUp>();
  tip.Emoji(LookOf(type).emoji, 62).At(Anchor::Left, 52);
  tip.Label("+" + std::to_string(Boosters::VideoRefill(type))).Across(86, 22);
  VideoMark(tip, 46).At(Anchor::TopRight, 14, 4);
  return tip;
}

void BuildBoosterRow(Ui row, ColorsPanel& palette) {
  BuildModeButton(AddButton<FillButton>(row, palette), "FillButton");
  BuildModeButton(AddButton<MagicButton>(row, palette), "MagicButton");
  BuildAutoPaintButton(AddButton<AutoPaintButton>(row, palette));
  BuildFindButton(AddButton<FindButton>(row, palette));

  auto& tips = row.Add<BoosterTips>();
  tips.GO_BoosterFill = Tip(row, Anchor::Left, TypeBooster::BUCKET, HANDLER(tips, ClaimFillByAds));
  tips.GO_BoosterMagic =
      Tip(row, Anchor::Right, TypeBooster::MAGIC_WAND, HANDLER(tips, ClaimMagicByAds));
}

}  // namespace

void BuildGameRewards(NewWorkbook& screen, const GameBars& bars) {
  const Ui root = screen.node();
  ColorsPanel& palette = *screen.m_colorsPanel;
  BuildBoosterRow(bars.tool_row, palette);
  screen.GO_popupShopInGame = BuildGameShop(root);
  BuildGifts(palette, bars.progress_bar, root);
  palette.rectTFMid = root.Box("GemSpawn").Size(0, 0).At(Anchor::Center, 0, 200);
  palette.rectTFGemBar = bars.gem_bar.Child("Picture");
}

}  // namespace lumora
