/*
 * Builds the gift boxes on the palette's progress bar and the panel that pays them out. BuildGifts
 * makes the hidden panel first, since the track and the boxes both keep references to it, then
 * builds two views inside it: a closed box that animates open, and a card with the prizes. The
 * closed view's animation ends by calling GiftAnim::ClaimGift. The boxes share a single
 * opened-gift texture, composed at build time from the emoji's own pixels, and the palette gets
 * the finished track last.
 */
#include "scenes/rewards/gifts.h"

#include "coloring2d/palette/colors_panel.h"
#include "engine/scene/tween.h"
#include "engine/ui/sprites.h"
#include "rewards/gifts/gift_track.h"
#include "scenes/kit/confetti.h"
#include "scenes/kit/pieces.h"
#include "scenes/rewards/booster_look.h"
#include "scenes/rewards/phase.h"

namespace lumora {
namespace {

constexpr char kGiftEmoji[] = "🎁";
constexpr Color kRibbon = Color::Hex(0xF4504F);
constexpr Color kShadedRibbon = Color::Hex(0xDC3B41);
constexpr Color kShadedPaper = Color::Hex(0xF5A930);
// The panel's middle, above the screen's.
constexpr float kPanelY = 130;

// The gift with its lid tipped back, on a wider sheet than the closed one.
TexturePtr OpenedGift() {
  // The parts below are measured as if the emoji were square, with its height as the side, so the
  // image has to be at least as wide as it is tall.
  const Image& closed = Sprites::Emoji(kGiftEmoji)->image();
  const float side = float(closed.height), lid_line = side * 0.52f;
  // The sheet starts with alpha 0, so that a stamped texel with any opacity wins over it. It still
  // has a colour, because filtering can mix the colour of clear texels into the outline.
  Image opened(int(side * Gift::kOpenedWidth), closed.height, {255, 193, 7, 0});
  // Walks over the target's pixels and maps them back into the closed image, so that turning and
  // scaling leave no holes. With a side of 100, the first stamp puts the part's centre (50, 26) at
  // (66, 24); pixel (84, 24) lies 18 to the right, which is 20 before the 0.9 scale, so it reads
  // (70, 26).
  const auto stamp = [&](Rect part, Vec2 centre, float degrees, float scale) {
    const Mat4 to_closed = Inverse(Compose({centre, 0}, Euler(0, 0, degrees), Vec3(scale)));
    for (int y = 0; y < opened.height; ++y) {
      for (int x = 0; x < opened.width; ++x) {
        const Vec2 from = part.Center() + Vec2(TransformPoint(to_closed, {x, y, 0}));
        // This also keeps the read below inside the closed image.
        if (!part.Contains(from)) continue;
        const Color32 texel = closed.At(int(from.x), int(from.y));
        // The more opaque texel stays. On a tie the earlier one does, so where both parts are
        // solid the upright part, stamped first, covers the tilted one.
        if (texel.a > opened.At(x, y).a) opened.At(x, y) = texel;
      }
    }
  };
  stamp({0, 0, side, lid_line}, side * Vec2(0.66f, 0.24f), 0, 0.9f);
  stamp({0, lid_line, side, side - lid_line}, side * Vec2(1.02f, 0.63f), -42, 0.74f);
  return Texture::Make(std::move(opened), Filter::Mipmapped);
}

// Gives the box both looks, closed and opened, and the panel's node. The boxes start hidden and at
// the same spot; nothing here spreads them along the bar.
Gift& BuildBox(Ui progress_bar, const TexturePtr& opened, PopupClaimReward& panel) {
  const Ui box = progress_bar.Box("Gift").Size(72, 72).At(Anchor::Center, 0, 8).Hidden();
  Gift& gift = box.Add<Gift>();
  gift.imgGift = box.Add<RawImage>();
  gift.sprGift = Sprites::Emoji(kGiftEmoji);
  gift.sprGiftUnLock = opened;
  gift.GO_PopupClaim = panel.node();
  return gift;
}

// A block of wrapping paper with the ribbon down its middle.
Ui Wrapped(Ui parent, float width, float height, Color paper, Color ribbon) {
  const Ui block = parent.Panel(paper, 22).Size(width, height);
  block.Panel(ribbon, 2).Width(64);
  return block;
}

// Made of shapes, since the emoji is too coarse for this size and has no lid to lift.
Ui BuildLid(Ui box) {
  // With no size of its own, the lid is a point that its pieces are placed around, and the pose
  // below turns them together about it.
  const Ui lid = box.Box("Lid").Size(0, 0);
  for (const float side : {-1.f, 1.f}) {
    // The two loops mirror each other: x is -58 and 58, the turn -28 and 28 degrees.
    const Ui loop = lid.Ring(0, 26, kRibbon).Size(136, 88).At(Anchor::Center, side * 58, 130);
    loop.node().rotation = Euler(0, 0, side * 28);
  }
  lid.Disc(62, kShadedRibbon).At(Anchor::Center, 0, 104);
  Wrapped(lid, 340, 84, theme::kReward, kRibbon).At(Anchor::Center, 0, 56);
  return lid;
}

// The box pops up, rattles and throws its lid off.
void BuildClosedView(Ui root, PopupClaimReward& panel) {
  const Ui view = root.Box("GiftLock").Size(0, 0).At(Anchor::Center, 0, kPanelY);
  view.Disc(720, theme::kCard.WithAlpha(0.25f));
  view.Disc(620, theme::kCard);
  const Ui box = view.Box();
  // Added before the wrapping, so that the gem is drawn behind the box until it rises out of it.
  const Ui gem = box.Emoji("💎", 150);
  Wrapped(box, 290, 220, kShadedPaper, kShadedRibbon).At(Anchor::Center, 0, -70);
  const Ui lid = BuildLid(box);
  // A function of `t` alone, so a replay starts clean. The handles are captured by value because
  // the pose runs after this function has returned.
  const auto pose = [=](float t) {
    // The lid starts to lift at 0.66, exactly when the rattle ends.
    const float rattle = Phase(t, 0.2f, 0.66f), lift = Eased(Ease::OutQuad, Phase(t, 0.66f, 0.9f));
    view.node().scale = Vec3(Eased(Ease::OutBack, Phase(t, 0, 0.28f)));
    // Three swings that widen as they go: at t = 0.545 the rattle is 0.75 and the box leans 9
    // degrees. At rattle 1 the sine is back at 0, so the box stands straight while the lid flies
    // off.
    box.node().rotation = Euler(0, 0, 12 * rattle * std::sin(6 * kPi * rattle));
    lid.node().SetAnchoredPosition(lift * Vec2(90, 190));
    gem.node().position.y = glm::mix(-60.f, 100.f, lift);
    lid.node().rotation = Euler(0, 0, -28 * lift);
  };
  panel.GO_PanelGiftLock = view;
  // The movement is over at 0.9, which leaves a tenth of a second with the gem in view before
  // on_end claims the gift.
  panel.animGift = view.Add<Animator>().AddState(
      "OpenGift",
      {.seconds = 1, .pose = pose, .on_end = {&view.Add<GiftAnim>(), &GiftAnim::ClaimGift}});
}

// Callers reach the amount as the child named "Label", so it has to remain a direct child of the
// returned box.
Ui Prize(Ui tile, const char* emoji, std::string amount) {
  const Ui prize = tile.Box("Prize");
  prize.Emoji(emoji, 150).At(Anchor::Top, 0, 108);
  prize.Label(std::move(amount), 60).Bottom(76, 18);
  return prize;
}

void BuildOpenedView(Ui root, PopupClaimReward& panel) {
  const Ui view = root.Box("GiftOpen").Size(820, 820).At(Anchor::Center, 0, kPanelY);
  ConfettiBurst(view, 60);
  const Ui card = view.Card();
  card.Label("A gift for you!", theme::kTitle, theme::kAction).Top(100, 44);

  const Ui tiles = card.Box().Top(290, 168).Across(90);
  const Ui gems = tiles.Panel(theme::kSoftAction, theme::kCardRadius).Column(0, 2, 32);
  // Left empty here; the panel writes the number of gems through this reference.
  panel.txtAmountGem = Prize(gems, "💎", "").Child("Label").Get<Text>();
  const Ui booster = tiles.Panel(theme::kSoftReward, theme::kCardRadius).Column(1, 2, 32);
  // The booster prizes lie on top of one another in a single tile. boosterIcons[i] belongs to
  // kBoosters[i], so the two must keep the same order.
  for (size_t i = 0; i < PopupClaimReward::kBoosters.size(); ++i) {
    panel.boosterIcons[i] = Prize(booster, LookOf(PopupClaimReward::kBoosters[i]).emoji, "+1");
  }

  const Ui twice = card.PillButton("Claim ×2", HANDLER(panel, ClaimWithAds), theme::kReward);
  // The label gives up room on its left for the video icon added next.
  twice.Width(640).At(Anchor::Bottom, 0, 256).Child("Label").Across(90, 28);
  twice.Icon("smart_display", 60).At(Anchor::Center, -118);
  panel.GO_ButtonClaim =
      card.PillButton("Claim", HANDLER(panel, NoThanks)).Width(640).At(Anchor::Bottom, 0, 108);
  panel.GO_PanelGiftOpen = view;
}

}  // namespace

void BuildGifts(ColorsPanel& palette, Ui progress_bar, Ui overlay) {
  const Ui root = overlay.Panel(theme::kDim).Named("PopupClaimReward").Hidden().Covering();
  auto& panel = root.Add<PopupClaimReward>();
  panel.colorsPanel = palette;
  BuildClosedView(root, panel);
  BuildOpenedView(root, panel);

  auto& track = progress_bar.Add<GiftTrack>();
  track.popupClaimReward = panel;
  const TexturePtr opened = OpenedGift();
  // The loop fills the track's own slots, and the boxes share one texture instead of composing it
  // again.
  for (Ref<Gift>& gift : track.gifts) gift = BuildBox(progress_bar, opened, panel);
  palette.giftTrack = track;
}

}  // namespace lumora
