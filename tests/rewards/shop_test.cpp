/*
 * Buys from the shop through its controls and compares the gems, the booster stock and the window
 * itself before and after. Prices, refusals and the dimming of cards all follow from the balance
 * in GameData::Gem, which the tests set directly. The free gems depend on the date, and those for
 * a video on the advert being watched to its end. Most checks after a purchase or a claim need a
 * wait, since its effect plays over the shop.
 */
#include "drive/sight.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "rewards/effects/booster_claim_fx.h"
#include "rewards/effects/gem_fly.h"
#include "rewards/stock.h"
#include "support/game_test.h"
#include "support/painting.h"

namespace lumora {
namespace {

using ShopTest = GameTest;
using testing::ElementsAre;

// That control's card, as the window shows it.
std::vector<Color32> CardSeen(const Image& screen, const std::string& control) {
  // Canvas y grows upwards and window y downwards, so the card's upper edge, Max().y, becomes the
  // first row.
  const Rect card = ButtonsNamed(control).at(0)->node().WorldRect();
  const IVec2 from = Screen::ToWindow(Screen::FromCanvas({card.x, card.Max().y}));
  const IVec2 to = Screen::ToWindow(Screen::FromCanvas({card.Max().x, card.y}));
  std::vector<Color32> seen;
  for (int y = from.y; y < to.y; ++y) {
    // The image counts its rows from the bottom, hence the flipped y. Pixels are gathered row by
    // row from the top left, so two cards of one size compare pixel by pixel.
    for (int x = from.x; x < to.x; ++x) seen.push_back(screen.At(x, screen.height - 1 - y));
  }
  return seen;
}

TEST_F(ShopTest, SellsEveryRowAtThePriceItShowsAndRefusesOneGemLess) {
  struct Row {
    std::string control;
    int price;
    Stock bought;
  };
  // The stock is in the order auto paint, fill, wand and finder: pack1 costs 80 and gives ten auto
  // paints and ten finders.
  const Row rows[] = {{"buy:AUTO_PAINT", 25, {2, 0, 0, 0}}, {"buy:BUCKET", 15, {0, 1, 0, 0}},
                      {"buy:MAGIC_WAND", 15, {0, 0, 1, 0}}, {"buy:FINDER", 15, {0, 0, 0, 1}},
                      {"buy:pack1", 80, {10, 0, 0, 10}},    {"buy:pack2", 120, {0, 10, 10, 0}}};
  Start();
  Press("ShopButtonClick");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.control);
    EXPECT_TRUE(game().Look().Shows(std::to_string(row.price)));
    SetBoosterStock(0);
    // One gem short, the tap must change nothing and play no effect. With the missing gem added,
    // the same tap must leave exactly 0.
    GameData::Gem = row.price - 1;
    game().Tap(row.control);
    EXPECT_EQ(BoosterStock(), Stock());
    EXPECT_FALSE(World::Get().Find<BoosterClaimFX>());

    GameData::Gem += 1;
    game().Tap(row.control);
    EXPECT_EQ(GameData::Gem, 0);
    EXPECT_EQ(BoosterStock(), row.bought);
    // Buying auto paint also sets its percentage to 50; other rows leave the 0 set above.
    EXPECT_EQ(GameData::BoosterAutoPaintPercent, row.bought[0] > 0 ? 50 : 0);
    EXPECT_TRUE(World::Get().Find<BoosterClaimFX>());
    // Lets the claim effect end, or the next row would find it when it checks that a refused
    // purchase shows none.
    game().Wait(2.1f);
  }
}

TEST_F(ShopTest, DimsWhatTheBalanceCannotPayForAndStillSellsNothingThere) {
  const std::pair<const char*, int> rows[] = {{"buy:AUTO_PAINT", 25}, {"buy:BUCKET", 15},
                                              {"buy:MAGIC_WAND", 15}, {"buy:FINDER", 15},
                                              {"buy:pack1", 80},      {"buy:pack2", 120}};
  Start(Player::Settled, [] { GameData::Gem = 200; });
  Press("ShopButtonClick");
  // With 200 gems each card can be paid for, so this shot is the undimmed reference for the two
  // later ones.
  const Image rich = game().Screenshot();
  Press("FastClose");
  GameData::Gem = 40;
  Press("ShopButtonClick");
  const Image poor = game().Screenshot();
  for (const auto& [control, price] : rows) {
    // A card must differ from the reference exactly when it costs more than the balance: at 40
    // gems, just the two packs.
    EXPECT_EQ(CardSeen(poor, control) != CardSeen(rich, control), price > 40) << control;
  }

  SetBoosterStock(0);
  game().Tap("buy:pack1");
  EXPECT_EQ(GameData::Gem, 40);
  EXPECT_EQ(BoosterStock(), Stock());
  // What 25 gems buy leaves too few for a second one, and just enough for the others.
  EXPECT_TRUE(MendsAsAWholeRedraw([&] { game().Tap("buy:AUTO_PAINT"); }));
  // The effect has to be over before the screenshot, or it could cover some of the cards.
  game().Wait(2.1f);
  const Image after = game().Screenshot();
  for (const auto& [control, price] : rows) {
    // 40 - 25 leaves 15, so a price of exactly 15 stays bright while auto paint at 25 is now
    // dimmed.
    EXPECT_EQ(CardSeen(after, control) != CardSeen(rich, control), price > 15) << control;
  }
}

TEST_F(ShopTest, GivesFreeGemsOnceACalendarDay) {
  // Two minutes before midnight, so that the next day comes long before 24 hours have passed.
  options_.now = DateTime::From(2026, 3, 15, 23, 58);
  Start(Player::Settled, [] { GameData::Gem = 995; });
  Press("ShopButtonClick");
  Press("gems:free");
  game().Wait(2.5f);
  // 995 + 9 = 1004, written with a comma in the shop and without one outside it.
  EXPECT_TRUE(game().Look().Shows("1,004"));
  EXPECT_EQ(std::ranges::count(game().audio().effects, "COLLECT"), 6);
  Press("FastClose");
  EXPECT_TRUE(game().Look().Shows("1004"));

  Start();
  Press("ShopButtonClick");
  EXPECT_FALSE(game().Look().HasControl("gems:free"));

  // The first moment of the next date is enough to claim again: 1004 + 9 = 1013.
  options_.now = DateTime::From(2026, 3, 16);
  Start();
  Press("ShopButtonClick");
  game().Tap("gems:free");
  EXPECT_EQ(GameData::Gem, 1013);

  // Closes the shop without waiting, while the gems may still be flying.
  Press("FastClose");
  game().Wait(1.5f);
  Press("ShopButtonClick");
  EXPECT_FALSE(World::Get().Find<GemFly>()) << "a gem was left hanging when the shop closed";
}

TEST_F(ShopTest, PaysForAVideoOnlyWhenItEarnedItsReward) {
  Start();
  Press("ShopButtonClick");
  // An advert closed early earns nothing, and the pack stays on sale for the loop below.
  Press("gems:12");
  Press("CloseAd");
  EXPECT_EQ(GameData::Gem, 0);

  for (const char* pack : {"gems:9", "gems:12"}) {
    Press(pack);
    WatchRewardedAd();
    game().Wait(2.5f);
  }
  // 9 + 12 = 21, without anything from the advert that was closed.
  EXPECT_TRUE(game().Look().Shows("21"));
  EXPECT_THAT(SentEvents("Ads_Reward"),
              ElementsAre(R"({"type":"Pack Gem x9"})", R"({"type":"Pack Gem x12"})"));
}

TEST_F(ShopTest, APurchaseInTheGameShowsOnTheBarsAtOnce) {
  Start(Player::Settled, [] { GameData::Gem = 777; });
  GameData::FillCount = 332;
  OpenPicture(game(), "red_heart");
  Press("OpenPopupShop");
  Press("buy:BUCKET");
  Press("FastClose");
  // 777 - 15 = 762 gems and 332 + 1 = 333 fills, read from the screen without reopening the
  // picture.
  EXPECT_TRUE(game().Look().Shows("762"));
  EXPECT_TRUE(game().Look().Shows("333"));
  // The picture must take input again once the shop is closed.
  EXPECT_EQ(ColourCells(game(), 1), 1);
}

}  // namespace
}  // namespace lumora
