/*
 * Drives the game by taps, holds and waits, then checks what the boosters did to their stock, to
 * the count of cells left and to the buttons. Charges are mostly compared as a whole Stock, so one
 * taken from the wrong booster shows as well. Its four numbers stand for AutoPaint, Fill, Magic
 * and Find, in that order: one use of Find from a stock of 2 gives {2, 2, 2, 1}.
 */
#include "app/game_manager.h"
#include "coloring2d/picture_test.h"
#include "coloring2d/session/new_workbook_manager.h"
#include "coloring2d/session/workbook_model.h"
#include "drive/open_cells.h"
#include "rewards/boosters/booster_object_anim.h"
#include "rewards/effects/vfx.h"
#include "rewards/stock.h"
#include "support/game_test.h"
#include "support/painting.h"

namespace lumora {
namespace {

// The control must be in sight. Its point is read once, before the finger goes down, and is not
// followed if the control moves.
void Hold(Driver& game, const std::string& control, float seconds) {
  const Sight sight = game.Look();
  game.Down(0, std::ranges::find(sight.controls, control, &Control::name)->point);
  game.Wait(seconds);
  game.Up(0);
}

class BoostersTest : public GameTest {
 protected:
  void OpenWithStock(int count) {
    Start();
    SetBoosterStock(count);
    OpenPicture(game(), "sunflower");
  }

  int Left() { return game().Look().left.value(); }
  // Qualified because this member hides the free function of the same name.
  void Hold(const std::string& control, float seconds) { lumora::Hold(game(), control, seconds); }
};

TEST_F(BoostersTest, FillAndWandPlayTheirEffectAndSpendTheirCharge) {
  OpenWithStock(1);
  const SpecBoostersModel& modes = WorkbookModel::Instance().SpecBoostersModel;
  // Turns Magic on first, so that the loop's tap on Fill has to switch modes: with both left on,
  // the check below would fail.
  game().Tap("MagicButton");
  for (const char* button : {"FillButton", "MagicButton"}) {
    SCOPED_TRACE(button);
    const int left = Left();
    game().Tap(button);
    EXPECT_NE(modes.FillMode(), modes.MagicMode());
    const std::vector<OpenCell> cells = ReachableCells();
    game().Tap(cells[cells.size() / 3].point);
    EXPECT_TRUE(World::Get().Find<BoosterObjectAnim>());
    EXPECT_FALSE(modes.FillMode() || modes.MagicMode());
    game().Wait(2.2f);
    // At least two cells must go, more than a tap that colours a single cell could account for.
    EXPECT_LT(Left(), left - 1);
    EXPECT_FALSE(World::Get().Find<BoosterObjectAnim>());
    EXPECT_FALSE(World::Get().Find<VFX>());
  }
  EXPECT_EQ(BoosterStock(), (Stock{1, 0, 0, 1}));
}

TEST_F(BoostersTest, TheFinderSpendsAChargeAndMovesTheCamera) {
  OpenWithStock(2);
  Press("FindButton");
  EXPECT_EQ(BoosterStock(), (Stock{2, 2, 2, 1}));
  EXPECT_EQ(GameManager::Instance().m_amountUseFind, 1);
  EXPECT_FLOAT_EQ(World::Get().Find<Camera>()->orthographic_size, 0.5f);
}

TEST_F(BoostersTest, AUnitOfAutoPaintColours49CellsAndEndsTheHold) {
  OpenWithStock(2);
  const int left = Left();
  // Some of these taps fall between two physics steps.
  for (int taps = 1; taps <= 6; ++taps) {
    game().Tap("AutoPaintButton");
    game().Wait(5 * Driver::kFrame);
    EXPECT_EQ(Left(), left - taps);
  }
  // The six taps already used six of the unit's 49 cells, so this hold colours 43 and then stops,
  // although the finger is still down and another unit is in stock.
  Hold("AutoPaintButton", 4);
  EXPECT_EQ(Left(), left - 49);
  EXPECT_EQ(GameData::BoosterAutoPaintPercent, 50);

  Hold("AutoPaintButton", 4);
  EXPECT_EQ(Left(), left - 98);
  EXPECT_EQ(GameData::BoosterAutoPaint, 0);
  EXPECT_EQ(GameData::BoosterAutoPaintPercent, 0);
  EXPECT_EQ(GameManager::Instance().m_amountUseAutoPaint, 2);
  // Running out during a hold does not bring up an ad.
  EXPECT_FALSE(game().Look().HasControl("CloseAd"));
}

TEST_F(BoostersTest, AnEmptyBoosterIsRefilledOnlyByAReward) {
  OpenWithStock(0);
  const int left = Left();
  for (const char* button : {"AutoPaintButton", "FillButton", "MagicButton", "FindButton"}) {
    const Stock before = BoosterStock();
    Press(button);
    Press("CloseAd");
    EXPECT_EQ(BoosterStock(), before) << button;
    Press(button);
    WatchRewardedAd();
    game().Wait(0.5f);
  }
  EXPECT_EQ(BoosterStock(), (Stock{3, 3, 3, 5}));
  EXPECT_EQ(GameData::BoosterAutoPaintPercent, 50);
  EXPECT_EQ(Left(), left);
  // Four ads were closed and four watched, and only the watched ones are reported.
  EXPECT_THAT(SentEvents("Ads_Reward"),
              testing::ElementsAre(R"({"type":"Booster AutoPaint"})", R"({"type":"Booster Fill"})",
                                   R"({"type":"Booster Magic"})", R"({"type":"Booster Find"})"));
}

TEST_F(BoostersTest, ATipComesAfter15SecondsAndStaysFor10) {
  OpenWithStock(1);
  const auto has = [&](const char* tip) { return game().Look().HasControl(tip); };
  game().Wait(14);
  EXPECT_FALSE(has("ClaimFillByAds") || has("ClaimMagicByAds"));
  game().Wait(2);
  const bool fill = has("ClaimFillByAds");
  game().Tap(fill ? "ClaimFillByAds" : "ClaimMagicByAds");
  WatchRewardedAd();
  // A claimed tip adds three charges to the one in stock.
  EXPECT_EQ(BoosterStock(), fill ? (Stock{1, 4, 1, 1}) : (Stock{1, 1, 4, 1}));
  game().Wait(10.5f);
  EXPECT_FALSE(has("ClaimFillByAds") || has("ClaimMagicByAds"));
}

class BoostersOnAPictureTest : public PictureTest {};

TEST_F(BoostersOnAPictureTest, ABoosterThatCanDoNothingSpendsNothing) {
  // Red is the first colour, and stays selected once it is done.
  StartWith({"gggg", "rrrg"});
  GameData::ColorAuto = false;
  SetBoosterStock(2);
  for (int x = 0; x < 3; ++x) TapCell(float(x), 0);
  // The selected colour has no cell left, which leaves the finder nothing to look for.
  ASSERT_EQ(Selected(), 1);
  Press("FindButton");
  EXPECT_EQ(GameData::BoosterFindCount, 2);

  // The five green cells, and then nothing left to colour.
  Hold(game(), "AutoPaintButton", 3);
  EXPECT_EQ(Left(), 0);
  // The five cells bring the percent from 50 to 45, and a unit begun but not used up still counts
  // in the stock.
  EXPECT_EQ(GameData::BoosterAutoPaintPercent, 45);
  EXPECT_EQ(GameData::BoosterAutoPaint, 2);

  AwaitPopup("winPopup");
  game().Back();
  for (const char* name : {"FillButton", "MagicButton", "AutoPaintButton", "FindButton"}) {
    const std::vector<Button*> buttons = ButtonsNamed(name);
    ASSERT_THAT(buttons, testing::SizeIs(1)) << name;
    EXPECT_FALSE(buttons[0]->interactable) << name;
  }
}

}  // namespace
}  // namespace lumora
