/*
 * Builds the event's two popups, the panel with the final gift and the page that shows progress in
 * the Library. The builders lay out a card, then hand the parts that change later, such as
 * pictures, texts, particles and animators, to the component that runs the screen. Buttons are
 * bound to that component's handlers, except for the page's play button, which uses a handler from
 * the caller. The gift panel and the page read one prize table, and the announcement and the page
 * share the invitation text.
 */
#include "scenes/map/event_screens.h"

#include <fmt/core.h>

#include "rewards/map/event_overview.h"
#include "rewards/map/event_popups.h"
#include "scenes/kit/confetti.h"
#include "scenes/kit/pieces.h"
#include "scenes/map/event_art.h"
#include "scenes/rewards/booster_look.h"
#include "screens/framework/prefab_loader.h"

namespace lumora {
namespace {

constexpr char kInvitation[] =
    "Colour six pictures to liven up the island.\nA gift waits at the end!";

struct Prize {
  const char* emoji;
  int amount;
};

// The amounts come from PopupClaimBooster, so the gift panel and the page both follow a change of
// its constants.
constexpr Prize kPrizes[] = {{LookOf(TypeBooster::MAGIC_WAND).emoji, PopupClaimBooster::kWands},
                             {"💎", PopupClaimBooster::kGems},
                             {LookOf(TypeBooster::BUCKET).emoji, PopupClaimBooster::kFills}};

Ui MainButton(Ui card, std::string label, Handler handler, Color color = theme::kAction) {
  return card.PillButton(std::move(label), std::move(handler), color)
      .Bottom(theme::kButtonHeight, 56);
}

// The burst does not start when its node is enabled. The popups keep the returned system in
// vfx_firework, to be played at the right moment.
ParticleSystem& Fireworks(Ui card) {
  ParticleSystem& fireworks = ConfettiBurst(card, 300);
  fireworks.plays_on_enable = false;
  return fireworks;
}

void BuildAnnouncement(Node& root) {
  auto& popup = root.Add<PopupShowEventGame>();
  popup.m_openStyle = BasePopup::PopupOpenStyle::None;
  const Ui card = Modal(root, 1080);
  // The height of 516 is 0.6 of the width 860, the shape that EventPoster gives itself. The two
  // numbers have to change together.
  EventPoster(card, 860).Top(516, 170);
  Badge(card, "New event", theme::kAlert).Size(220, 64).At(Anchor::Top, 0, 172);
  card.Label(kEventTitle, theme::kTitle, theme::kAction).Top(110, 32).Across(150);
  card.RoundButton("close", HANDLER(popup, FastClose)).At(Anchor::TopRight, 84, 84);
  card.Paragraph(kInvitation).Top(140, 720).Across(40);
  MainButton(card, "Let's go", HANDLER(popup, LoadMapEvent));
}

void BuildPictureDone(Node& root) {
  auto& popup = root.Add<PopupClaimEvent>();
  popup.m_openStyle = BasePopup::PopupOpenStyle::None;
  const Ui card = Modal(root, 1130);
  card.Label("Well done!", theme::kTitle, theme::kAction).Top(110, 40).Across(60);
  const Ui frame = card.Panel(theme::kPage, theme::kCardRadius).Top(620, 176).Width(700);
  // The picture has no texture yet; the popup gets hold of it through imgItem.
  popup.imgItem = frame.Picture().Inset(50).Get<RawImage>();
  card.Paragraph("Something new is waiting on the island.").Top(90, 826).Across(60);
  MainButton(card, "To the island", HANDLER(popup, LoadMapEvent));
  popup.vfx_firework = Fireworks(card);
}

Ui PrizeRow(Ui parent) {
  const Ui row = parent.Box();
  int column = 0;
  for (const Prize& prize : kPrizes) {
    // The 3 is the number of entries in kPrizes, so a further prize needs another column here.
    const Ui tile = row.Panel(theme::kSoftReward, theme::kCardRadius).Column(column++, 3, 24);
    tile.Emoji(prize.emoji, 120).At(Anchor::Top, 0, 88);
    tile.Label(fmt::format("+{}", prize.amount), 52).Bottom(70, 16);
  }
  return row;
}

// Builds the tile for one step with its three looks: a percentage with a grey picture, the picture
// in colour, and a tick. All three are handed to the item, and nothing is hidden here.
void BuildProgressTile(Ui tile, int step, EventOverview& overview) {
  const TexturePtr picture = EventPicture(step);
  auto& item = tile.Add<ItemSelectEvent>();
  const Ui percent = tile.Label("", 30, theme::kQuietText).Bottom(44, 8);
  item.txt_Percent = percent.Get<Text>();
  // The grey picture belongs to the percentage, and goes with it.
  const Ui grey = percent.Picture(picture).Size(92, 92).At(Anchor::Top, 0, -50);
  grey.Get<RawImage>().material = Material::Make("Custom/GreyTextureShader");
  item.GO_Object = tile.Picture(picture).Inset(14);
  const Ui tick = tile.Disc(48, theme::kDone).At(Anchor::TopRight, 14, 14);
  tick.Icon("check", 36, kWhite);
  item.GO_Tick = tick;
  // The id comes from the same function that names the elements on the map, so both refer to a
  // picture by the same key. Entries go in by step, from 1 to 6.
  overview.entries.push_back({EventPictureId(step), picture, item});
}

}  // namespace

// Appends to the list and leaves the templates already in it alone.
void AddEventPopups(std::vector<Template>& popups) {
  popups.push_back(PopupTemplate<PopupShowEventGame>(BuildAnnouncement));
  popups.push_back(PopupTemplate<PopupClaimEvent>(BuildPictureDone));
}

// Builds the panel in both of its forms at once, before and after the claim. The animator's two
// states switch between them, so nothing has to be built when the gift is taken.
Ui BuildFinalGiftPanel(Ui parent) {
  const Ui root = parent.Box("PopupClaimBooster").Hidden();
  auto& popup = root.Add<PopupClaimBooster>();
  const Ui card = Modal(root, 1130);
  card.Label("Island complete!", theme::kTitle, theme::kAction).Top(110, 40).Across(60);
  const Ui halo = card.Disc(380, theme::kSoftAction).At(Anchor::Top, 0, 364);
  const Ui gift = halo.Emoji("🎁", 250), trophy = halo.Emoji("🏆", 250);
  Text& line = card.Label("", theme::kLabel, theme::kQuietText).Top(70, 574).Across(60).Get<Text>();
  const Ui prizes = PrizeRow(card).Top(244, 664).Across(70);
  const Ui claim = MainButton(card, "Claim", HANDLER(popup, Claim), theme::kDone);
  const Ui close = MainButton(card, "Continue", HANDLER(popup, ClosePopup));
  popup.vfx_firework = Fireworks(card);

  // Makes the state for one form. Its pose sets every part that differs, shown or hidden, so the
  // result does not depend on the state before. `line` is captured by reference because its text
  // is rewritten; it belongs to the card, which lives under the animator's node.
  const auto state = [=, &line](bool claimed) {
    const auto pose = [=, &line](float t) {
      for (const Ui before : {gift, claim}) before.node().SetActive(!claimed);
      for (const Ui after : {trophy, close}) after.node().SetActive(claimed);
      line.text = claimed ? "They are yours. Enjoy!" : "Here is your gift:";
      // The gift and the trophy are children of the halo, so they pop up with it from 0.4 to full
      // size, slightly overshooting on the way.
      halo.node().scale = Vec3(glm::mix(0.4f, 1.f, Eased(Ease::OutBack, t)));
      // After the claim the prizes swell once, to 1.08 at t = 0.5, and are back at 1 at the end.
      // Before it they are held at 1.
      prizes.node().scale = Vec3(claimed ? 1 + 0.08f * std::sin(kPi * t) : 1);
    };
    return AnimationState{.seconds = 0.4f, .pose = pose};
  };
  popup.anim = root.Add<Animator>()
                   .AddState("PopupClaimMaster", state(false))
                   .AddState("PopupClaimMasterClaim", state(true));
  return root;
}

void BuildEventPage(Ui root, Handler load_map) {
  constexpr float kHeight = 1260;
  const Ui page = root.Scroll(Axis::Vertical).Content();
  // The card takes up 1260 below a gap of 10, which leaves 30 free under it at the end of the
  // scroll.
  page.node().size_delta.y = kHeight + 40;
  const Ui card = page.Card().Top(kHeight, 10).Across(20);
  EventPoster(card, 992).Top(595, 24);
  card.Label(kEventTitle, 64).Top(100, 650).Left(560, 48).Aligned(Align::Left);
  // The handler is moved into this button, so a second user of it would have to copy it before
  // this line.
  card.PillButton("Play", std::move(load_map)).Top(theme::kButtonHeight, 646).Right(340, 40);
  card.Paragraph(kInvitation).Top(120, 790).Across(48).Aligned(Align::Left);

  const Ui row = card.Box().Top(168, 936).Across(40);
  auto& overview = row.Add<EventOverview>();
  // Steps count from 1 but columns from 0, hence the step - 1 below.
  for (int step = 1; step <= kEventSteps; ++step) {
    BuildProgressTile(row.Panel(theme::kPage, 28).Column(step - 1, kEventSteps, 16), step,
                      overview);
  }

  const Ui gift = card.Panel(theme::kSoftReward, 28).Bottom(100, 32).Across(40);
  // The title takes the first of four columns and the three prizes the rest, so the count is one
  // more than the size of kPrizes.
  gift.Label("Final gift").Column(0, 4);
  int column = 1;
  for (const Prize& prize : kPrizes) {
    const Ui cell = gift.Box().Column(column++, 4);
    cell.Emoji(prize.emoji, 64).At(Anchor::Center, -48);
    cell.Label(fmt::format("×{}", prize.amount)).Across(116, 0).Aligned(Align::Left);
  }
}

}  // namespace lumora
