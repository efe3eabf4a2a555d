/*
 * Builds the placeholder ads as three templates: a plain banner, a banner that folds, and a
 * full-screen card. Both banners start with Strip, which makes the canvas and the backdrop, and
 * put a clickable Creative on it. The card covers the screen and gets a countdown that stays
 * hidden until AdCard reports a tick. The builders only lay out nodes and hand them to BannerStrip
 * or AdCard, whose methods the buttons call.
 */
#include "scenes/device/ad_views.h"

#include <fmt/core.h>

#include "platform/local/local_ad_views.h"
#include "scenes/kit/ui.h"

namespace lumora {
namespace {

// Banners lie under the device's sheets, and a full-screen ad over everything.
constexpr int kBannerOrder = 800;
// The device sheets use order 900, so this must stay above that and kBannerOrder below it.
constexpr int kCardOrder = 1000;

constexpr Color kBackdrop = Color::Hex(0x000000);
constexpr Color kSurface = Color::Hex(0x28233B);
constexpr Color kRaised = Color::Hex(0x3D3658);
constexpr Color kInk = Color::Hex(0xC3BED6);
constexpr char kMark[] = "Ad placeholder";

// The strip is all that a banner ever takes, so that it covers nothing of the game.
Ui Strip(Ui root, BannerStrip& banner) {
  root.Add<Canvas>(kBannerOrder);
  const Ui strip = root.Panel(kBackdrop).Named("Strip").Bottom(theme::kBannerHeight).Blocking();
  banner.background = strip.Get<Shape>();
  return strip;
}

// Sets default insets that a caller may replace, as the collapsed form does.
Ui Creative(Ui parent, BannerStrip& banner) {
  const Ui creative = parent.Panel(kSurface, 14).Across(60).Down(15, 15);
  creative.OnClick(HANDLER(banner, ClickBanner)).Get<Button>().pressed_scale = 0.99f;
  return creative;
}

void FoldButton(Ui form, std::string icon, Handler handler) {
  const Ui button = form.Disc(72, kRaised).At(Anchor::Right, 124).OnClick(std::move(handler));
  button.Icon(std::move(icon), 52, kInk);
}

void BuildBanner(Node& root) {
  auto& banner = root.Add<BannerStrip>();
  // Strip runs first, as the argument of Creative, so the canvas exists before anything is put on
  // it.
  Creative(Strip(root, banner), banner).Label(kMark, theme::kCaption, kInk);
}

void BuildCollapsibleBanner(Node& root) {
  auto& banner = root.Add<BannerStrip>();
  // Both forms lie in this one strip, whose height is the same whether the banner is open or
  // collapsed.
  const Ui strip = Strip(root, banner);

  const Ui open = strip.Box("Open");
  const Ui creative = Creative(open, banner);
  creative.Panel(kRaised, 14).Size(84, 84).At(Anchor::Left, 62).Icon("campaign", 56, kInk);
  creative.Label(kMark, theme::kCaption, kInk).Across(130).Top(46, 14);
  creative.Label("Nothing is advertised here", 26, kInk.WithAlpha(0.7f)).Across(130).Bottom(40, 18);
  FoldButton(open, "expand_more", HANDLER(banner, CollapseBanner));

  const Ui collapsed = strip.Box("Collapsed").Hidden();
  // These insets replace the ones Creative set: 35 instead of 15 above and below, 200 instead of
  // 60 at the sides.
  Creative(collapsed, banner).Down(35, 35).Across(200).Label(kMark, 30, kInk);
  FoldButton(collapsed, "expand_less", HANDLER(banner, ExpandBanner));

  // The script gets the two forms as whole boxes, so switching a box takes its creative and its
  // fold button along.
  banner.open_form = open;
  banner.collapsed_form = collapsed;
}

// Appears with the first tick, so only on a rewarded ad.
void BuildCountdown(Ui parent, AdCard& card) {
  // The creative ends at 40 - 410 = -370 and this box begins at -520 + 75 = -445, which leaves 75
  // units between them.
  const Ui countdown = parent.Box("Countdown").Size(760, 150).At(Anchor::Center, 0, -520).Hidden();
  Text& caption = countdown.Label("", theme::kHeading, kWhite).Top(70).Get<Text>();
  const Ui track = countdown.ProgressBar(AdCard::kRewardSeconds, theme::kReward).Bottom(24, 20);
  // Recolours the track alone; the moving fill has a Shape of its own, coloured at each tick.
  track.Get<Shape>().color = kRaised;
  // The caption is captured by reference, so it has to live as long as the card can send ticks.
  card.OnCountdown.Add(&card, [countdown, track, &caption](float seconds_left) {
    countdown.node().SetActive(true);
    Slider& bar = track.Get<Slider>();
    // The bar shows the time passed, not the time left: it is empty at the first full count and
    // full when nothing is left.
    bar.SetValue(AdCard::kRewardSeconds - seconds_left);
    // An exact comparison, so the end must be reported as precisely 0. With 0.2 seconds left the
    // caption still rounds up to 1 and the bar keeps its reward colour.
    const bool earned = seconds_left == 0;
    bar.fill->Get<Shape>()->color = earned ? theme::kDone : theme::kReward;
    caption.text =
        earned ? "Reward earned!" : fmt::format("Reward in {} s", std::ceil(seconds_left));
  });
}

void BuildAdCard(Node& root) {
  root.Add<Canvas>(kCardOrder);
  auto& card = root.Add<AdCard>();
  const Ui screen = Ui(root).Panel(Color::Hex(0x15121F)).Named("Backdrop").Covering();
  screen.RoundButton("close", HANDLER(card, CloseAd)).At(Anchor::TopRight, 94, 90);

  const Ui creative = screen.Panel(kSurface, theme::kCardRadius).Size(880, 820);
  creative.At(Anchor::Center, 0, 40);
  creative.Disc(280, kRaised).Top(280, 110).Icon("campaign", 170, kInk);
  creative.Label(kMark, theme::kTitle, kWhite).Top(100, 450).Across(40);
  creative.Paragraph("An advertisement would play here.\nThe game waits for you.", 38, kInk)
      .Top(130, 570)
      .Across(60);
  // Built last, so that the countdown lies in front of the backdrop and the creative.
  BuildCountdown(screen, card);
}

}  // namespace

Template BannerTemplate() { return {"Banner", BuildBanner}; }
Template CollapsibleBannerTemplate() { return {"CollapsibleBanner", BuildCollapsibleBanner}; }
Template AdCardTemplate() { return {"AdCard", BuildAdCard}; }

}  // namespace lumora
