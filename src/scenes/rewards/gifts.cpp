#include "scenes/rewards/gifts.h"

#include "coloring2d/palette/colors_panel.h"
#include "engine/render/particle_system.h"
#include "engine/scene/tween.h"
#include "engine/ui/sprites.h"
#include "rewards/gifts/gift_track.h"
#include "scenes/kit/pieces.h"
#include "scenes/rewards/booster_look.h"
#include "scenes/rewards/phase.h"

namespace lumora {
namespace {

constexpr char kGiftEmoji[] = "🎁";
// Where the lid begins, as a share of the emoji's height.
constexpr float kLidLine = 0.52f;

// The gift with its lid tipped back, on a wider sheet than the closed one.
TexturePtr OpenedGift() {
  const Image& closed = Sprites::Emoji(kGiftEmoji)->image();
  const float side = float(closed.height), lid_line = side * kLidLine;
  Image opened(int(side * Gift::kOpenedWidth), closed.height, {255, 193, 7, 0});
  const auto stamp = [&](Rect part, Vec2 centre, float degrees, float scale) {
    const Mat4 to_closed = Inverse(Compose({centre, 0}, Euler(0, 0, degrees), Vec3(scale)));
    for (int y = 0; y < opened.height; ++y) {
      for (int x = 0; x < opened.width; ++x) {
        const Vec2 from = part.Center() + Vec2(TransformPoint(to_closed, {x, y, 0}));
        if (!part.Contains(from)) continue;
        const Color32 texel = closed.At(int(from.x), int(from.y));
        if (texel.a > opened.At(x, y).a) opened.At(x, y) = texel;
      }
    }
  };
  stamp({0, 0, side, lid_line}, side * Vec2(0.66f, 0.24f), 0, 0.9f);
  stamp({0, lid_line, side, side - lid_line}, side * Vec2(1.02f, 0.63f), -42, 0.74f);
  return Texture::Make(std::move(opened), Filter::Mipmapped);
}

Gift& BuildBox(Ui progress_bar, const TexturePtr& opened, PopupClaimReward& panel) {
  const Ui box = progress_bar.Box("Gift").Size(72, 72).At(Anchor::Center, 0, 8).Hidden();
  Gift& gift = box.Add<Gift>();
  gift.imgGift = box.Add<RawImage>();
  gift.sprGift = Sprites::Emoji(kGiftEmoji);
  gift.sprGiftUnLock = opened;
  gift.GO_PopupClaim = panel.node();
  return gift;
}

// The strip of the gift emoji between two shares of its height.
Ui GiftPart(Ui box, float from, float to) {
  const Ui part = box.Box();
  part.node().anchor_min.y = from;
  part.node().anchor_max.y = to;
  RawImage& image = part.Add<RawImage>();
  image.texture = Sprites::Emoji(kGiftEmoji);
  image.uv_rect = {0, from, 1, to - from};
  return part;
}

// The box pops up, rattles and throws its lid off.
void BuildClosedView(Ui root, PopupClaimReward& panel) {
  const Ui view = root.Box("GiftLock").Size(0, 0).At(Anchor::Center, 0, 120);
  for (const float size : {720.f, 560.f}) view.Disc(size, theme::kSoftReward.WithAlpha(0.22f));
  const Ui box = view.Box().Size(340, 340);
  GiftPart(box, 0, kLidLine);
  const Ui lid = GiftPart(box, kLidLine, 1);
  const auto pose = [=](float t) {
    const float rattle = Phase(t, 0.2f, 0.72f), lift = Eased(Ease::OutQuad, Phase(t, 0.72f, 1));
    view.node().scale = Vec3(Eased(Ease::OutBack, Phase(t, 0, 0.28f)));
    box.node().rotation = Euler(0, 0, 12 * rattle * std::sin(6 * kPi * rattle));
    lid.node().SetAnchoredPosition(lift * Vec2(70, 190));
    lid.node().rotation = Euler(0, 0, -28 * lift);
  };
  panel.GO_PanelGiftLock = view;
  panel.animGift = view.Add<Animator>().AddState(
      "OpenGift",
      {.seconds = 1, .pose = pose, .on_end = {&view.Add<GiftAnim>(), &GiftAnim::ClaimGift}});
}

Ui Prize(Ui tile, const char* emoji, std::string amount) {
  const Ui prize = tile.Box("Prize");
  prize.Emoji(emoji, 150).At(Anchor::Top, 0, 108);
  prize.Label(std::move(amount), 60).Bottom(76, 18);
  return prize;
}

void BuildConfetti(Ui parent) {
  parent.Box("Confetti")
      .Size(300, 0)
      .At(Anchor::Top, 0, 60)
      .Add<ParticleSystem>(
          ParticleStyle{.burst = 60,
                        .lifetime = {0.9f, 1.6f},
                        .size = {16, 28},
                        .speed = {500, 1500},
                        .direction = {10, 170},
                        .spin = {-360, 360},
                        .gravity = 1300,
                        .drag = 0.85f,
                        .colors = {theme::kAction, theme::kReward, theme::kDone, theme::kAlert}});
}

void BuildOpenedView(Ui root, PopupClaimReward& panel) {
  const Ui view = root.Box("GiftOpen").Size(820, 820).At(Anchor::Center, 0, 170);
  BuildConfetti(view);
  const Ui card = view.Card();
  card.Label("A gift for you!", theme::kTitle, theme::kAction).Top(100, 44);

  const Ui tiles = card.Box().Top(290, 168).Across(90);
  const Ui gems = tiles.Panel(theme::kSoftAction, theme::kCardRadius).Column(0, 2, 32);
  panel.txtAmountGem = Prize(gems, "💎", "").Child("Label").Get<Text>();
  const Ui booster = tiles.Panel(theme::kSoftReward, theme::kCardRadius).Column(1, 2, 32);
  for (size_t i = 0; i < PopupClaimReward::kBoosters.size(); ++i) {
    panel.boosterIcons[i] = Prize(booster, LookOf(PopupClaimReward::kBoosters[i]).emoji, "+1");
  }

  const Ui twice = card.PillButton("Claim ×2", HANDLER(panel, ClaimWithAds), theme::kReward);
  twice.Width(640).At(Anchor::Bottom, 0, 256).Child("Label").Across(90, 28);
  twice.Icon("smart_display", 60).At(Anchor::Center, -118);
  panel.GO_ButtonClaim =
      card.PillButton("Claim", HANDLER(panel, NoThanks)).Width(640).At(Anchor::Bottom, 0, 108);
  panel.GO_PanelGiftOpen = view;
}

}  // namespace

void BuildGifts(ColorsPanel& palette, Ui progress_bar, Ui overlay) {
  const Ui root = overlay.Panel(theme::kDim).Named("PopupClaimReward").Hidden().Blocking();
  auto& panel = root.Add<PopupClaimReward>();
  panel.colorsPanel = palette;
  BuildClosedView(root, panel);
  BuildOpenedView(root, panel);

  auto& track = progress_bar.Add<GiftTrack>();
  track.popupClaimReward = panel;
  const TexturePtr opened = OpenedGift();
  for (Ref<Gift>& gift : track.gifts) gift = BuildBox(progress_bar, opened, panel);
  palette.giftTrack = track;
}

}  // namespace lumora
