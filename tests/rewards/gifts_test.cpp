/*
 * Plays the game up to the gift boxes on a picture's progress track and checks when they open,
 * what they pay and what is kept of them. The fixture colours by percentage of progress; the tests
 * then answer the claim controls and read the gems, the booster stock and the stored steps. A
 * picture has to be open before ColourUpTo is called, and a restart continues the same picture
 * from its save.
 */
#include <numeric>

#include "app/game_manager.h"
#include "coloring2d/session/new_workbook_manager.h"
#include "rewards/gifts/data_save_manager.h"
#include "rewards/gifts/gift_track.h"
#include "rewards/stock.h"
#include "screens/win/popup_win.h"
#include "support/game_test.h"
#include "support/painting.h"

namespace lumora {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// The fox has two boxes: 5 gems at 48% and 10 at 95%.
class GiftsTest : public GameTest {
 protected:
  // Emptying the stock first makes the later counts exactly what the boxes gave.
  void OpenFox() {
    Start();
    SetBoosterStock(0);
    OpenPicture(game(), "fox");
  }

  // Within one frame, as a booster does.
  static void ColourUpTo(int percent) {
    // Stops at the first progress of percent or more, so it may overshoot a little. The boosters
    // are applied to the picture directly, without a press on any control.
    NumberColoring& picture = NewWorkbookManager::Instance()->NumberColoring();
    while (GameManager::Instance().m_progress < float(percent)) picture.BoosterAutoPaintColor();
  }

  void RestartAndContinueFox() {
    Start();
    Press("picture:fox");
    AwaitPicture(game());
  }

  // One entry for each gift in use, in track order; gifts that are not running are left out, so
  // the fox gives two.
  static std::vector<bool> OpenedBoxes() {
    std::vector<bool> opened;
    for (const Ref<Gift>& gift : World::Get().Find<GiftTrack>()->gifts) {
      if (gift->IsRunning()) opened.push_back(gift->isClaim);
    }
    return opened;
  }
};

// The widths lie on both sides of each threshold: 30 is the first with two boxes, 50 the first
// with three, and 70 still has three where 71 has four.
TEST(GiftTrackTest, WiderPicturesHaveMoreBoxes) {
  for (const auto& [width, boxes] :
       {std::pair(29, 1u), {30, 2u}, {49, 2u}, {50, 3u}, {70, 3u}, {71, 4u}}) {
    EXPECT_EQ(GiftTrack::BoxesFor(width).size(), boxes) << width;
  }
}

TEST_F(GiftsTest, ABoxPaysOnceOrDoubledForARewardAndStaysOpen) {
  OpenFox();
  ColourUpTo(47);
  EXPECT_THAT(OpenedBoxes(), ElementsAre(false, false));
  ColourUpTo(48);
  // Declining the advert still pays the plain amount, 5 gems and one booster. Its kind is not
  // fixed, hence the unordered match.
  Press("NoThanks");
  EXPECT_EQ(GameData::Gem, 5);
  EXPECT_THAT(BoosterStock(), UnorderedElementsAre(1, 0, 0, 0));

  RestartAndContinueFox();
  EXPECT_THAT(OpenedBoxes(), ElementsAre(true, false));
  SetBoosterStock(0);
  GameData::Gem = 500;
  ColourUpTo(95);
  // Closing the advert early pays nothing and leaves the box on offer. Watched to the end, it pays
  // 500 + 2 * 10 = 520 gems and two boosters of one kind.
  Press("ClaimWithAds");
  Press("CloseAd");
  EXPECT_EQ(GameData::Gem, 500);
  Press("ClaimWithAds");
  WatchRewardedAd();
  game().Wait(2.5f);
  EXPECT_TRUE(game().Look().Shows("520"));
  EXPECT_THAT(BoosterStock(), UnorderedElementsAre(2, 0, 0, 0));
  EXPECT_THAT(SentEvents("Ads_Reward"), ElementsAre(R"({"type":"ClaimX2GiftBox"})"));
  EXPECT_FALSE(game().Look().HasControl("NoThanks"));
}

TEST_F(GiftsTest, BoxesDueTogetherArePaidInTurnBeforeTheWinPopup) {
  OpenFox();
  ColourUpTo(100);
  // Going straight to 100 makes both boxes due at once. The second must appear only after the
  // first is answered, and the win popup after both.
  for (const char* amount : {"+5", "+10"}) {
    AwaitControl("NoThanks");
    EXPECT_TRUE(game().Look().Shows(amount));
    EXPECT_FALSE(World::Get().Find<PopupWin>());
    Press("NoThanks");
  }
  EXPECT_TRUE(World::Get().Find<PopupWin>());
  EXPECT_EQ(GameData::Gem, 15);
  const Stock stock = BoosterStock();
  // Each box gives one booster, and the two may differ in kind, so only the sum is certain.
  EXPECT_EQ(std::reduce(stock.begin(), stock.end()), 2);
}

TEST_F(GiftsTest, ABoxLeftUnpaidIsOfferedAgainAndBookedToItsOwnPicture) {
  OpenFox();
  // At 50 only the box at 48 is due.
  ColourUpTo(50);
  AwaitControl("NoThanks");
  game().Back();
  AwaitScene("Home");
  EXPECT_EQ(GameData::Gem, 0);

  RestartAndContinueFox();
  // The log now names another picture, so the step below can be booked to "Fox" only if the claim
  // does not take its name from the log.
  GameManager::Instance().gameLogEvent.picture = "Another picture";
  Press("NoThanks");
  EXPECT_EQ(GameData::Gem, 5);
  EXPECT_EQ(PrefsWrapper::Get<std::string>("ListImageUnlock"),
            R"({"listInfoImages":[{"StepClaimGift":1,"id_IMG":"Fox"}]})");
}

TEST_F(GiftsTest, UnreadableStepsCountAsNone) {
  // The stored text is JSON cut off in the middle.
  Launch(Player::Settled, [] { PrefsWrapper::Set("ListImageUnlock", std::string("{\"list")); });
  EXPECT_THAT(DataSaveManager::ListImageUnlock().listInfoImages, testing::IsEmpty());
}

}  // namespace
}  // namespace lumora
