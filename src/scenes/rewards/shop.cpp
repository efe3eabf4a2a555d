/*
 * Lays out the shop once for two hosts: a page in the menu and a card over the game. BuildShop
 * fills the given area with a header and three shelves, for packs, boosters and gems, and hands
 * the PopupShop the nodes it updates later. Taps go to the shop's methods, which decide on the
 * purchase; cards with a price are also listed in pricedCards, so that they can be dimmed. When
 * the shop raises OnRefused, the gem balance shakes.
 */
#include "scenes/rewards/shop.h"

#include <fmt/core.h>

#include "engine/scene/animator.h"
#include "rewards/shop/popup_shop_in_game.h"
#include "scenes/kit/pieces.h"
#include "scenes/rewards/booster_look.h"

namespace lumora {
namespace {

constexpr float kGap = 22;
// The part of a shelf's height that its heading takes; the cards get the rest.
constexpr float kHeadingShare = 0.21f;
constexpr float kPriceHeight = 88;
// The three shelves share the height between them, up to this.
constexpr float kTallestShop = 2000;

// Fills its parent's height from the top, or about the middle, as far as a limit.
class HeightLimit : public Component {
 public:
  HeightLimit(float limit, bool centred) : limit_(limit), centred_(centred) {}

 private:
  // Works out what the parent has beyond the limit and turns it into insets. A parent of 2400 with
  // a limit of 2000 has 400 to spare: 200 above and below when centred, otherwise all 400 below. A
  // shorter parent gives 0, and the node fills it. The node's own vertical insets are overwritten
  // here.
  void Layout() override {
    const float spare = std::max(0.f, node().parent()->Size().y - limit_);
    Ui(node()).Down(centred_ ? spare / 2 : 0, centred_ ? spare / 2 : spare);
  }

  float limit_;
  bool centred_;
};

// The strip between two shares of the parent's height, counted from its top.
Ui Band(Ui parent, float from, float to) {
  const Ui band = parent.Box();
  // Anchors count from the bottom, hence the subtraction: the band from 0.34 to 0.67 gets anchors
  // 0.66 and 0.33. Being shares, they follow the parent when its height changes.
  band.node().anchor_max.y = 1 - from;
  band.node().anchor_min.y = 1 - to;
  return band;
}

// Returns the part under the heading, so callers fill it without having to allow for the heading.
Ui Shelf(Ui band, std::string heading) {
  Band(band, 0, kHeadingShare)
      .Label(std::move(heading), theme::kHeading)
      .Bottom(60, 8)
      .Across(10)
      .Aligned(Align::Left);
  return Band(band, kHeadingShare, 1);
}

// A whole card is the button, and the pill on it says what it takes.
Ui PricePill(Ui parent, int price) {
  const Ui pill = parent.Pill(theme::kAction).Size(200, kPriceHeight);
  pill.Emoji("💎", 48).At(Anchor::Left, 52);
  // BuildPacks looks this label up by name to give the shop the price text.
  pill.Label(std::to_string(price), theme::kLabel, kWhite).Across(82, 26);
  return pill;
}

Ui Item(Ui card, const char* emoji, std::string caption, float caption_size) {
  // Leaves 114 units at the foot. AtFoot places a pill 88 high at 20 from the bottom, so it ends
  // at 108, clear of the caption.
  const Ui goods = card.Box().Down(14, kPriceHeight + 26);
  goods.Emoji(emoji, 150).Down(4, 56);
  goods.Label(std::move(caption), caption_size).Bottom(54).Across(12);
  return card;
}

Ui AtFoot(Ui pill) { return pill.Bottom(kPriceHeight, 20); }

// Looks as a disabled button does while the balance falls short of the price.
void Priced(Ui card, PopupShop& shop, std::function<int()> price) {
  auto& dimmed = card.Add<Opacity>();
  dimmed.alpha = card.Get<Button>().disabled_opacity;
  dimmed.SetEnabled(false);
  shop.pricedCards.push_back({dimmed, std::move(price)});
}

// `pack` is a function and not a value: a tap and the price check call it again, while the icons
// and the price label are read once, here.
Ui PackCard(Ui band, PopupShop& shop, std::string name, PopupShop::Pack (*pack)(), Color color) {
  const Ui card = band.Card(color);
  card.OnClick({std::move(name), {&shop, [&shop, pack] { shop.BuyPack(pack()); }}});
  card.Get<Button>().pressed_scale = 0.98f;
  Priced(card, shop, [pack] { return pack().price; });
  float x = 44;
  for (const TypeBooster type : {pack().left, pack().right}) {
    // The two halves sit 320 apart: icons at 44 and 364, with their amounts at 194 and 514.
    card.Emoji(LookOf(type).emoji, 140).Down(16, 16).Left(140, x);
    card.Label(fmt::format("×{}", PopupShop::kPackAmount), 52).Left(110, x + 150);
    x += 320;
  }
  PricePill(card, pack().price).Named("Price").Right(210, 44);
  return card;
}

void BuildPacks(Ui shelf, PopupShop& shop) {
  // The gap is split between the halves, so the cards stay equal in height and end up kGap apart.
  const Ui first = PackCard(Band(shelf, 0, 0.5f).Box().Down(0, kGap / 2), shop, "buy:pack1",
                            PopupShop::Pack1, theme::kSoftReward);
  shop.txtPricePackBooster_1 = first.Child("Price").Child("Label").Get<Text>();
  shop.salePack_1 = Badge(first, "Sale", theme::kAlert).At(Anchor::TopRight, 100, -10);
  PackCard(Band(shelf, 0.5f, 1).Box().Down(kGap / 2, 0), shop, "buy:pack2", PopupShop::Pack2,
           theme::kSoftAction);
}

void BuildBoosters(Ui shelf, PopupShop& shop) {
  // Indexed by the type's number less one, so the order must follow the enum, with AUTO_PAINT as
  // 1.
  constexpr const char* kNames[] = {"buy:AUTO_PAINT", "buy:BUCKET", "buy:MAGIC_WAND", "buy:FINDER"};
  for (int column = 0; const PopupShop::BoosterOffer& offer : PopupShop::kBoosterOffers) {
    const BoosterLook look = LookOf(offer.type);
    const Ui card = Item(
        shelf.Card().Column(column++, 4, kGap), look.emoji,
        offer.amount > 1 ? fmt::format("{} ×{}", look.caption, offer.amount) : look.caption, 36);
    AtFoot(PricePill(card, offer.price));
    // Captures a copy of the offer, so the handler does not depend on the loop variable.
    const auto buy = [&shop, offer] { shop.BuyBooster(offer.price, offer.type, offer.amount); };
    card.OnClick({kNames[int(offer.type) - 1], {&shop, buy}});
    Priced(card, shop, [offer] { return offer.price; });
  }
}

Ui GemCard(Ui shelf, int column, int gems) {
  return Item(shelf.Card().Column(column, 3, kGap), "💎", fmt::format("+{}", gems), theme::kHeading);
}

Ui WordPill(Ui card, std::string word, Color color, Color ink) {
  const Ui pill = AtFoot(card.Pill(color).Width(236));
  pill.Label(std::move(word), 38, ink).Across(22);
  return pill;
}

void BuildGems(Ui shelf, PopupShop& shop) {
  // Two cards share column 0. The one already taken is built first and lies beneath, without a
  // click handler; the free one covers it until the shop changes which is shown.
  const Ui taken = GemCard(shelf, 0, PopupShop::kFreeGems);
  WordPill(taken, "Tomorrow", theme::kLine, theme::kQuietText);
  shop.freeGemsTaken = taken;
  const Ui free = GemCard(shelf, 0, PopupShop::kFreeGems);
  WordPill(free, "Free", theme::kDone, kWhite);
  shop.GO_ButtonFreePackGem_1 = free.OnClick({"gems:free", {&shop, &PopupShop::ClaimFreeGems}});

  // Starts at 1 because the free gems hold column 0. A row has three columns, which leaves room
  // for two video offers.
  for (int column = 1; const int gems : PopupShop::kVideoGems) {
    const Ui card = GemCard(shelf, column++, gems);
    const Ui pill = WordPill(card, "Watch", theme::kReward, theme::kText);
    pill.Child("Label").Across(78, 26);
    pill.Icon("play_arrow", 54).At(Anchor::Left, 52);
    card.OnClick(
        {fmt::format("gems:{}", gems), {&shop, [&shop, gems] { shop.WatchVideoForGems(gems); }}});
  }
}

// The balance shakes its head at a price it cannot meet.
void ShakeWhenRefused(Ui gems, PopupShop& shop) {
  // Remembers where the bar rests, so it must be in place before this call. Offsets are taken from
  // that point, so a refusal in the middle of a shake does not make the bar drift.
  const auto shake = [gems, rest = gems.node().position.x](float t) {
    // Three swings that die away: at t = 0.25 the bar is 13.5 to the left, at 1 it is back at
    // rest, and the text has returned to its usual colour.
    gems.node().position.x = rest + 18 * (1 - t) * std::sin(6 * kPi * t);
    gems.Child("Label").Get<Text>().color = Lerp(theme::kAlert, theme::kText, t * t);
  };
  Animator& animator = gems.Add<Animator>().AddState("Refused", {.seconds = 0.6f, .pose = shake});
  shop.OnRefused.Add(&animator, [&animator] { animator.Play("Refused"); });
}

void BuildShop(Ui area, PopupShop& shop) {
  constexpr float kHeaderHeight = 150;
  const Ui header = area.Box("Header").Top(theme::kTopBarHeight);
  header.RoundButton("close", HANDLER(shop, FastClose)).At(Anchor::Left, 86);
  header.Label("Shop", theme::kTitle).Left(400, 172).Aligned(Align::Left);
  const Ui gems = GemBar(header, std::nullopt).At(Anchor::Right, 142);
  shop.txtAmountGem = gems.Child("Label").Get<Text>();
  shop.rectTFGemBar = gems.Child("Picture");
  ShakeWhenRefused(gems, shop);

  const Ui shelves = area.Box("Shelves").Across(theme::kMargin).Down(kHeaderHeight, 28);
  // The bands must meet without overlapping, so moving one boundary means changing it in two
  // places.
  BuildPacks(Shelf(Band(shelves, 0, 0.34f), "Packs"), shop);
  BuildBoosters(Shelf(Band(shelves, 0.34f, 0.67f), "Boosters"), shop);
  BuildGems(Shelf(Band(shelves, 0.67f, 1), "Gems"), shop);
  // A point without size, for the shop to use as a position.
  shop.rectTF_Spawn = area.Box("Spawn").Size(0, 0);
}

}  // namespace

// The limit goes on a box inside the page, so the page itself still covers the full height and
// only the shop's contents stop growing.
BasePopup& BuildMenuShop(Ui parent) {
  const Ui root = parent.Box("Shop").Hidden();
  auto& shop = root.Add<PopupShop>();
  const Ui area = Page(root).Box();
  area.Add<HeightLimit>(kTallestShop, /*centred=*/false);
  BuildShop(area, shop);
  return shop;
}

Ui BuildGameShop(Ui parent) {
  const Ui root = parent.Panel(theme::kDim).Named("Shop").Hidden().Covering();
  auto& shop = root.Add<PopupShopInGame>();
  // The outer box keeps the margins and the room for the banner, and the card inside it carries
  // the limit. On a single node, HeightLimit would overwrite those insets.
  const Ui card = root.Box().Across(24).Down(20, theme::kBannerHeight + 20).Card(theme::kPage);
  card.Add<HeightLimit>(kTallestShop - 300, /*centred=*/true);
  shop.GO_Content = card;
  BuildShop(card, shop);
  return root;
}

}  // namespace lumora
