/*
 * Plays the whole game by presses and waits, to check when ads, the rating prompt, the ads break
 * and the loading cover appear and what they leave behind. The tests look at the controls and
 * popups on screen, the scene's hidden state, the sent events and the pages the device was asked
 * to open. Waits come in pairs just short of and just past a moment, so changing a delay in the
 * game means changing them too.
 */
#include "ads/ad_moments.h"
#include "ads/ads_manager.h"
#include "app/game_manager.h"
#include "app/scene_names.h"
#include "data/preferences/game_data.h"
#include "engine/core/clock.h"
#include "platform/build_settings.h"
#include "platform/network/network.h"
#include "platform/service.h"
#include "scenes/prompts/loading_cover.h"
#include "screens/framework/popup_manager.h"
#include "screens/prompts/app_rating.h"
#include "screens/prompts/popup_rate.h"
#include "support/game_test.h"

namespace lumora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kStorePage[] = "https://store.example/store/apps/details?id=example.lumora";

class PromptsTest : public GameTest {
 protected:
  void StartWithAllAds() {
    // With the list of unfilled formats empty, each kind of ad can come. Tests that call Start
    // directly keep the list as the fixture has it.
    Start(Player::Settled, [] { Service<BuildSettings>().no_fill.clear(); });
    // Attached after Start, because it needs the running game's popup manager and root.
    PopupManager::Instance().OnSceneHidden.Add(&World::Get().Root(),
                                               [this](bool hidden) { scene_hidden_ = hidden; });
  }

  bool AdShows() { return game().Look().HasControl("CloseAd"); }
  bool Shows(const std::string& popup) { return game().Look().HasPopup(popup); }

  bool scene_hidden_ = false;
};

TEST_F(PromptsTest, ACardHoldsTheGameAndItsSceneChangeAndTakesTheBackKey) {
  StartWithAllAds();
  const Ref<PopupManager> screen = PopupManager::Instance();
  AdMoments::ShowInterstitial("Back", {screen.get(), [] {}});
  // Asked for while the card is up, so the change has to wait until the card is closed.
  World::Get().LoadScene(kHomeScene);
  const float shown_at = Time::Now();
  game().Wait(1);
  // The clock stood still for the whole second, and the old scene's popup manager is still alive.
  EXPECT_EQ(Time::Now(), shown_at);
  EXPECT_TRUE(screen);
  // The card's own button is the only control within reach; those beneath are covered.
  EXPECT_EQ(game().Look().controls.size(), 1u);

  game().Back();
  game().Frame();
  EXPECT_FALSE(AdShows());
  // The back key was used up by the card, so it did not also send the game to the background.
  EXPECT_EQ(game().device().times_sent_to_background, 0);
  // With the card gone the awaited scene change went ahead and took the old popup manager with it.
  EXPECT_FALSE(screen);
  EXPECT_THAT(SentEvents("Ads_Inter"), ElementsAre(R"({"type":"Back"})"));
}

TEST_F(PromptsTest, ARewardedVideoNeedsANetwork) {
  StartWithAllAds();
  int rewards = 0;
  const Callback<> grant{&World::Get().Root(), [&] { ++rewards; }};
  Service<Network>().SetOnline(false);
  // Time may be stopped when a video is asked for, and the request has to set it going again.
  Time::SetScale(0);
  AdMoments::ShowRewarded("Pack Gem x9", grant);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(Shows("nointernetPopup") && scene_hidden_);
  Press("FastClose");
  EXPECT_FALSE(Shows("nointernetPopup") || scene_hidden_);
  EXPECT_EQ(rewards, 0);

  Service<Network>().SetOnline(true);
  AdMoments::ShowRewarded("Pack Gem x9", grant);
  WatchRewardedAd();
  EXPECT_EQ(rewards, 1);
  // One event for two requests: the one made offline is not reported.
  EXPECT_THAT(SentEvents("Ads_Reward"), ElementsAre(R"({"type":"Pack Gem x9"})"));
  EXPECT_TRUE(game().Look().HasControl("LibraryButtonClick"));
}

TEST_F(PromptsTest, ALockedPictureOpensOnlyAfterItsVideo) {
  StartWithAllAds();
  Press("picture:castle");
  Press("WatchAdsToUnLock");
  // Closed before the reward is earned, so the picture stays locked and the player stays on the
  // home screen.
  Press("CloseAd");
  EXPECT_EQ(game().Look().scene, kHomeScene);

  Press("WatchAdsToUnLock");
  WatchRewardedAd();
  game().Wait(1);
  EXPECT_EQ(game().Look().scene, k2DScene);
  EXPECT_FALSE(AdShows()) << "no interstitial follows a rewarded video";
  // Two videos were opened, but only the one watched to its end is reported.
  EXPECT_THAT(SentEvents("Ads_Reward"), ElementsAre(R"({"type":"Picture_Castle"})"));
  EXPECT_EQ(GameManager::Instance().gameLogEvent.picture, "Castle");
}

TEST_F(PromptsTest, FourStarsLeadToTheStoreAndThreeDoNot) {
  StartWithAllAds();
  GameData::RateApp = false;
  PopupManager::Instance().OpenPopupRate();
  // Coming back to the game while the prompt is open must not lay an app-open ad over it.
  game().SetPaused(true);
  game().SetPaused(false);
  EXPECT_FALSE(AdShows());
  Press("Star_3");
  Press("Rate");
  // Three stars also count as an answer, so the rating is recorded although no page opens.
  EXPECT_TRUE(GameData::RateApp);
  EXPECT_FALSE(Shows("ratePopup") || scene_hidden_);
  EXPECT_THAT(game().device().opened_urls, IsEmpty());

  PopupManager::Instance().OpenPopupRate();
  Press("Star_4");
  Press("Rate");
  EXPECT_THAT(game().device().opened_urls, ElementsAre(kStorePage));
  // Closing the prompt has to allow app-open ads again.
  EXPECT_TRUE(AdsManager::Instance().issCanShowOpenAds);

  // There is no review dialogue here, so that way too ends on the page, and only once.
  AppRating::Instance().RateAndReview();
  game().Wait(0.2f);
  EXPECT_THAT(game().device().opened_urls, ElementsAre(kStorePage, kStorePage));
}

TEST_F(PromptsTest, AStorePageThatCannotBeOpenedClosesThePromptAndSaysSoOnWhatLiesUnder) {
  Start();
  // The device refuses to open pages but still notes the attempt, which is why the page is
  // expected in its list below.
  game().device().opens_urls = false;
  GameData::RateApp = false;
  PopupManager::Instance().OpenPopupRate();
  Press("Star_5");
  EXPECT_TRUE(MendsAsAWholeRedraw([&] { game().Tap("Rate"); }));
  EXPECT_TRUE(GameData::RateApp);
  EXPECT_THAT(game().device().opened_urls, ElementsAre(kStorePage));
  EXPECT_FALSE(Shows("ratePopup"));
  EXPECT_TRUE(game().Look().Shows("No web browser"));
  EXPECT_TRUE(game().Look().HasControl("LibraryButtonClick"));
  // For a moment, as a message.
  game().Wait(4);
  EXPECT_FALSE(game().Look().Shows("No web browser"));
}

TEST_F(PromptsTest, RatingIsAskedForOnTheSecondPictureAndOnceInALongLaterSession) {
  Start();
  // Sets the stored values, asks, and sends the prompt away again, so that the next call starts
  // with none on screen.
  const auto asks = [this](int pictures, int session, bool rated) {
    GameData::CountPlayPicture = pictures;
    GameData::SessionPlay = session;
    GameData::RateApp = rated;
    PopupRate::OpenIfDue();
    const bool asked = Shows("ratePopup");
    if (asked) game().Back();
    return asked;
  };
  // The second picture asks even in the first session and without any time passed.
  EXPECT_TRUE(asks(2, 1, false));
  EXPECT_FALSE(asks(3, 2, false)) << "too early in the session";
  // From here the session is long enough, so each refusal below has another cause: the first
  // session, then a rating already given.
  Time::Advance(300, /*paused=*/false);
  EXPECT_FALSE(asks(3, 1, false));
  EXPECT_FALSE(asks(3, 2, true));
  EXPECT_TRUE(asks(3, 2, false));
  // The same values as in the line before, but this session has already asked.
  EXPECT_FALSE(asks(3, 2, false));
}

TEST_F(PromptsTest,
       TheGameScreensAskForRatingOnceWhenTwoPicturesHaveBeenPlayedAndNeverAfterARating) {
  struct Case {
    bool rated;
    // Whether the player gives five stars when asked, or sends the prompt away.
    bool rates;
    // The pictures opened in turn; "-" starts the game again.
    std::vector<std::string> pictures;
    // The one whose opening asks, if any.
    int asks_at;
  };
  // In the second case rubber_duck is opened twice without bringing the prompt forward: it comes
  // with fox at index 3, the second of the other pictures. An index of -1 matches no opening.
  const Case cases[] = {
      {false, true, {"strawberry", "fox", "rubber_duck", "-", "rubber_duck", "red_heart"}, 1},
      {false,
       false,
       {"rubber_duck", "rubber_duck", "strawberry", "fox", "rubber_duck", "-", "rubber_duck"},
       3},
      {true, true, {"strawberry", "fox", "rubber_duck"}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.pictures));
    // Each case gets a folder of its own, so no counts or ratings carry over from the case before.
    const TempDir folder;
    options_.data_dir = folder.path();
    Start(Player::Settled, [&] {
      GameData::CountPlayPicture = 0;
      GameData::RateApp = c.rated;
    });
    int store_pages = 0;
    for (int i = 0; i < int(c.pictures.size()); ++i) {
      if (c.pictures[i] == "-") {
        // The restart brings a new device with an empty list, so the pages opened so far are added
        // up first.
        store_pages += int(game().device().opened_urls.size());
        // A later session: the stored values alone carry on.
        Start(Player::New, [] {
          // Full-screen ads are kept from filling, as a card would cover the controls that the
          // test presses.
          Service<BuildSettings>().no_fill.insert({AdFormat::Interstitial, AdFormat::AppOpen});
        });
        continue;
      }
      Press("picture:" + c.pictures[i]);
      AwaitPopup("gameScreen");
      game().Wait(1);
      EXPECT_EQ(Shows("ratePopup"), i == c.asks_at) << c.pictures[i] << " at " << i;
      if (Shows("ratePopup") && c.rates) {
        Press("Star_5");
        Press("Rate");
      }
      while (game().Look().popups.size() > 1) game().Back(), game().Wait(0.5f);
      Press("BackButtonClick");
      AwaitControl("LibraryButtonClick");
    }
    // The last run has no restart after it, so its pages are added here.
    store_pages += int(game().device().opened_urls.size());
    // One page at most, even across a restart, and none if the prompt was sent away or never came.
    EXPECT_EQ(store_pages, c.rates && c.asks_at >= 0 ? 1 : 0);
    // The game has to let go of its files before the folder is removed at the end of this pass.
    Quit();
  }
}

TEST_F(PromptsTest, TheAdsBreakWarnsFirstAndGoesWithOrWithoutItsAd) {
  StartWithAllAds();
  // The warning must run its course even if time was stopped when it opened.
  Time::SetScale(0);
  PopupManager::Instance().OpenPopupAdsBreak();
  game().Wait(0.4f);
  // The ad comes about half a second after the warning: not yet at 0.4 s, but there at 0.6 s.
  EXPECT_TRUE(Shows("adsBreakPopup") && scene_hidden_ && !AdShows());
  game().Wait(0.2f);
  game().Tap("CloseAd");
  game().Frame();
  // Closing the ad takes the warning away as well and brings the scene back.
  EXPECT_FALSE(Shows("adsBreakPopup") || scene_hidden_);
  game().Wait(1);

  // Pacing refuses this one.
  PopupManager::Instance().OpenPopupAdsBreak();
  // Without an ad there is no close to wait for, so the warning leaves by itself between 1.4 and
  // 1.6 s.
  game().Wait(1.4f);
  EXPECT_TRUE(Shows("adsBreakPopup") && !AdShows());
  game().Wait(0.2f);
  EXPECT_FALSE(Shows("adsBreakPopup") || scene_hidden_);
}

TEST_F(PromptsTest, TheLoadingCoverOffersAnInterstitialFromTheSecondPictureOn) {
  StartWithAllAds();
  // One picture played is too few for an ad, so the cover simply runs out after about 3.5 s.
  GameData::CountPlayPicture = 1;
  Node& scene = World::Get().SceneRoot().Instantiate({"Scene", BuildLoadingCover});
  PopupLoadingImage& cover = *scene.GetInChildren<PopupLoadingImage>();
  game().Wait(3.4f);
  EXPECT_TRUE(cover.IsRunning() && !AdShows());
  game().Wait(0.2f);
  EXPECT_FALSE(cover.IsRunning());

  // Dismissed at once, it still has its turn, and the event outlives it.
  GameData::CountPlayPicture = 2;
  cover.node().SetActive(true);
  cover.Dismiss();
  // Even when dismissed at once, the cover stays for about half a second more.
  game().Wait(0.4f);
  EXPECT_TRUE(cover.IsRunning());
  game().Wait(0.2f);
  EXPECT_FALSE(cover.IsRunning());
  Press("CloseAd");
  EXPECT_THAT(SentEvents("Ads_Inter"), ElementsAre(R"({"type":"OpenGame"})"));

  // Its interstitial's end takes it away without the fade.
  Time::Advance(31, /*paused=*/false);
  cover.node().SetActive(true);
  Press("CloseAd");
  // Checked straight after the close: a fade would still be running here.
  EXPECT_TRUE(cover.isShowAds && !cover.IsRunning());
}

}  // namespace
}  // namespace lumora
