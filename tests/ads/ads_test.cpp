/*
 * Checks the pacing, retries, rewards, banners and remote values of the ads layer against local
 * services. The fixture registers those services, Start brings up the managers, and a test then
 * moves time on and looks at cards, nodes, callback counts and the log. Settings that must hold
 * from the outset are written before Start.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "ads/ad_moments.h"
#include "ads/ads_manager.h"
#include "ads/services/firebase_remote_config_manager.h"
#include "ads/services/push_notification.h"
#include "engine/core/clock.h"
#include "platform/build_settings.h"
#include "platform/file_system.h"
#include "platform/local/local_ad_mediation.h"
#include "platform/local/local_analytics.h"
#include "platform/local/local_banner_network.h"
#include "platform/local/local_picture_server.h"
#include "platform/local/local_remote_config.h"
#include "platform/local/local_store_services.h"
#include "platform/preferences.h"
#include "platform/service.h"
#include "scenes/device/ad_views.h"
#include "support/engine_test.h"

namespace lumora {
namespace {

using enum AdsType;
using testing::ElementsAre;

// The ads layer over its stand-ins, without the rest of the game.
class AdsTest : public EngineTest {
 protected:
  AdsTest() {
    Provide<Preferences, SqlitePreferences>(data_ / "preferences.db");
    Provide<Network, LocalPictureServer>();
    Provide<BannerNetwork, LocalBannerNetwork>(CollapsibleBannerTemplate());
    Provide<Analytics, LocalAnalytics>(data_ / "analytics.jsonl");
    Provide<Attribution, LocalAttribution>();
    Provide<RemoteConfig, LocalRemoteConfig>(data_ / "remote_config.json");
  }

  void Start() {
    // The returned references are dropped: these calls serve to bring the managers up, the remote
    // values before the ads.
    FirebaseRemoteConfigManager::Instance();
    AdsManager::Instance();
    Frames(3);
  }

  static AdsManager& ads() { return AdsManager::Instance(); }
  static AdCard* Card() { return World::Get().Find<AdCard>(); }
  static bool Shows(std::string_view banner) { return World::Get().FindNode(banner); }

  // Tells whether a card came, and closes it.
  bool Dismiss() {
    const Ref<AdCard> card = Card();
    // The answer is taken before the frames run, as the card may be gone after them. That is also
    // why the reference is tested again before the close.
    const bool came = bool(card);
    Frames();
    if (card) card->CloseAd();
    Frames(2);
    return came;
  }

  // The two counters tell afterwards which of the callbacks ran.
  bool ShowAndDismiss(AdsType type) {
    ads().ShowAds(AdsNetwork::Applovin, type, AdditionAdsType::General, Counting(rewards_),
                  Counting(closes_));
    return Dismiss();
  }

  static void LeaveAndReturn() {
    World::Get().SetPaused(PauseReason::Background, true);
    World::Get().SetPaused(PauseReason::Background, false);
  }

  void Skip(float seconds) {
    // A single frame is stretched to the whole span, so whatever falls due within it falls due
    // together. Wait is the one to use where the steps in between matter.
    Time::SetScale(seconds / kFrame);
    Frames();
    Time::SetScale(1);
  }

  void WriteRemoteConfig(std::string_view text) {
    Service<FileSystem>().Write(data_ / "remote_config.json", AsBytes(text));
  }

  static Callback<> Counting(int& count) {
    // The count is captured by reference and must outlive the callback, as the fixture's own
    // counters do.
    return {&Scene(), [&count] { ++count; }};
  }

  // A member's initialiser runs before the constructor's body, so mediation is registered ahead of
  // the other services.
  LocalAdMediation& mediation_ =
      Provide<AdMediation, LocalAdMediation>(BannerTemplate(), AdCardTemplate());
  int rewards_ = 0;
  int closes_ = 0;
};

TEST_F(AdsTest, FullScreenAdsKeepTheirDistance) {
  // The cases stand on either side of the 30 second default. A rewarded video starts the wait for
  // the other formats but is itself never held back, as the two rows with 0 seconds show.
  const struct {
    AdsType first;
    float seconds_between;
    AdsType second;
    bool shows;
  } kCases[] = {
      {Interstitial, 29.5f, Interstitial, false}, {Interstitial, 30.5f, Interstitial, true},
      {Interstitial, 29.5f, OpenAd, false},       {Interstitial, 30.5f, OpenAd, true},
      {OpenAd, 29.5f, Interstitial, false},       {OpenAd, 30.5f, OpenAd, true},
      {RewardVideo, 10, Interstitial, false},     {RewardVideo, 29.5f, OpenAd, false},
      {RewardVideo, 30.5f, Interstitial, true},   {Interstitial, 0, RewardVideo, true},
      {RewardVideo, 0, RewardVideo, true},
  };
  Start();
  for (const auto& [first, seconds_between, second, shows] : kCases) {
    SCOPED_TRACE(fmt::format("{}, {} s, {}", ToString(first), seconds_between, ToString(second)));
    ASSERT_TRUE(ShowAndDismiss(first));
    Skip(seconds_between);
    closes_ = 0;
    EXPECT_EQ(ads().IsCheckAdsInterAvaible(AdsNetwork::Applovin), seconds_between > 30);
    EXPECT_EQ(ShowAndDismiss(second), shows);
    // Just the interstitial is expected to report its close through this callback, and exactly
    // once.
    EXPECT_EQ(closes_, shows && second == Interstitial);
    // Outlasts the distance, so that the next case's first ad is not refused because of this case.
    Skip(31);
  }
}

TEST_F(AdsTest, FailedLoadsAreRetriedEverMoreSlowlyUntilOneSucceeds) {
  std::vector<int> delays;
  float last_answer = 0;
  const auto note_delay = [&](const AdInfo&) {
    // Failures and successes alike note the time since the answer before; the exchange returns the
    // old time while storing the new one.
    delays.push_back(RoundToInt(Time::Now() - std::exchange(last_answer, Time::Now())));
  };
  mediation_.Events(AdFormat::Interstitial).OnLoadFailed.Add(&Scene(), note_delay);
  mediation_.Events(AdFormat::Interstitial).OnLoaded.Add(&Scene(), note_delay);
  // Seven failures and a success make eight answers. The first comes at once, then the wait
  // doubles from 2 s and stays at 64 s: 2 + 4 + 8 + 16 + 32 + 64 + 64 = 190 s, which 20 s at ten
  // times the speed covers.
  mediation_.FailNextLoads(AdFormat::Interstitial, 7);
  Start();
  Time::SetScale(10);
  Wait(20);
  EXPECT_THAT(delays, ElementsAre(0, 2, 4, 8, 16, 32, 64, 64));
  EXPECT_TRUE(Logged("Interstitial failed to load with error code: NoFill"));

  // A display failure loads again at once, and the count of failures has started afresh.
  delays.clear();
  last_answer = Time::Now();
  mediation_.FailNextDisplay(AdFormat::Interstitial);
  mediation_.FailNextLoads(AdFormat::Interstitial, 1);
  EXPECT_FALSE(ShowAndDismiss(Interstitial));
  Wait(1);
  // The reload after the failed display fails at once, and its retry comes after 2 s instead of 64
  // s.
  EXPECT_THAT(delays, ElementsAre(0, 2));
  // An ad that never appeared must not report a close.
  EXPECT_EQ(closes_, 0);
}

TEST_F(AdsTest, OnlyThePlayersOwnReturnBringsAnAppOpenAd) {
  // With no pacing to hide behind, and a next ad that is ready at once.
  WriteRemoteConfig(R"({"inter_delay": 0})");
  Start();
  // The end of a full-screen ad must not pass for the player's return to the game.
  for (const AdsType type : {Interstitial, RewardVideo}) {
    EXPECT_TRUE(ShowAndDismiss(type));
    EXPECT_FALSE(Card()) << "after " << ToString(type);
  }

  World::Get().FindNode("CollapsibleBanner")->Get<BannerStrip>()->ClickBanner();
  Frames();
  LeaveAndReturn();
  EXPECT_FALSE(Card()) << "after a click on the banner";

  AdMoments::AllowOpenAds(false);
  LeaveAndReturn();
  EXPECT_FALSE(Card()) << "while a popup forbids it";

  AdMoments::AllowOpenAds(true);
  LeaveAndReturn();
  // The next app-open ad is loaded while the first still shows. So if no second card follows, it
  // is not for want of an ad.
  mediation_.Load(AdFormat::AppOpen, Service<BuildSettings>().app_open_unit);
  EXPECT_TRUE(Dismiss());
  EXPECT_FALSE(Card()) << "after an app-open ad";
}

TEST_F(AdsTest, ARewardComesOnceAndOnlyForAnAdThatWasWatched) {
  Start();
  EXPECT_TRUE(ShowAndDismiss(RewardVideo));
  // This is longer than the 3 s that earn a reward, so a late one would be caught.
  Wait(4);
  EXPECT_EQ(rewards_, 0) << "closed early";

  AdMoments::ShowRewarded("Test", Counting(rewards_));
  const auto& report_reward = mediation_.Events(AdFormat::Rewarded).OnRewardReceived;
  // A report for some other ad unit must not pay out.
  report_reward({.ad_unit_id = "another unit"});
  World::Get().SetPaused(PauseReason::Background, true);
  Wait(4);
  World::Get().SetPaused(PauseReason::Background, false);
  // Returning lifts the background's pause, but the open card still holds the game.
  EXPECT_TRUE(World::Get().IsPaused());
  // 2.9 s fall just short of the 3 s needed, and the 0.2 s below pass them. Had the 4 s in the
  // background counted, the reward would be here already.
  Wait(2.9f);
  EXPECT_EQ(rewards_, 0) << "time spent minimised does not count";

  Wait(0.2f);
  EXPECT_EQ(rewards_, 1);
  // A second report, now for the right unit, must not pay again.
  report_reward({.ad_unit_id = Service<BuildSettings>().rewarded_unit});
  Dismiss();
  EXPECT_EQ(rewards_, 1);
  EXPECT_FALSE(World::Get().IsPaused());
}

TEST_F(AdsTest, TheBannersTakeTurnsInTheStrip) {
  // Offline, no collapsible banner can load, so the request below finds none although enough time
  // has passed.
  Service<Network>().SetOnline(false);
  Start();
  Skip(31);
  AdMoments::ShowCollapsibleBannerIfDue();
  Frames();
  EXPECT_FALSE(Shows("CollapsibleBanner"));
  // The time is stamped only when a banner is shown, so a request in vain does not use up the
  // turn.
  EXPECT_EQ(ads().lastTimeShowCollapseBanner, 0) << "none has loaded yet";

  Service<Network>().SetOnline(true);
  Wait(1.1f);
  // Once the network is back the banner appears without another request.
  EXPECT_TRUE(Shows("CollapsibleBanner"));

  // Puts the plain banner up first, then asks for the collapsible one and tells whether it took
  // the strip. Exactly one of them may show at a time.
  const auto is_due = [this] {
    AdMoments::ShowBanner();
    Frames();
    EXPECT_TRUE(Shows("Banner") && !Shows("CollapsibleBanner"));
    AdMoments::ShowCollapsibleBannerIfDue();
    Frames();
    EXPECT_NE(Shows("Banner"), Shows("CollapsibleBanner"));
    return Shows("CollapsibleBanner");
  };
  EXPECT_TRUE(is_due());
  Skip(29);
  EXPECT_FALSE(is_due());
  // The refused request did not restart the count: 29 + 2 = 31 s have passed since the last
  // collapsible banner.
  Skip(2);
  EXPECT_TRUE(is_due());
}

TEST_F(AdsTest, TheSettingsTurnFormatsToNoFill) {
  // An unknown format is an error. It is tried on a temporary, so the registered settings stay as
  // they were.
  EXPECT_THROW(BuildSettings().ApplyJson(R"({"no_fill": ["poster"]})"), std::runtime_error);
  Service<BuildSettings>().ApplyJson(R"({"no_fill": ["rewarded", "collapsible_banner"]})");
  Start();
  EXPECT_FALSE(Shows("CollapsibleBanner"));
  EXPECT_FALSE(ShowAndDismiss(RewardVideo));
  EXPECT_TRUE(ShowAndDismiss(Interstitial));
}

TEST_F(AdsTest, RemoteValuesChangeOnlyWithAGoodFetch) {
  Start();
  // No file has been written yet, so the first fetch fails and the defaults hold.
  EXPECT_TRUE(Logged("FetchComplete was unsuccessful\nLastFetchStatus: Failure"));

  // The rows build on one another. Offline, or with JSON that is cut short, the values of the row
  // before stay. After a good fetch a missing key returns to its default, as does text that is no
  // number, while "45" and "true" are read from their strings.
  const struct {
    const char* file;
    bool online;
    int inter_delay;
    bool hides_photos;
  } kFetches[] = {
      {R"({"inter_delay": 60, "IsHidePhotos": true})", false, 30, false},
      {R"({"inter_delay": 60, "IsHidePhotos": true})", true, 60, true},
      {R"({"inter_delay": 5)", true, 60, true},
      {R"({"inter_delay": "45"})", true, 45, false},
      {R"({"inter_delay": "soon", "IsHidePhotos": "true"})", true, 30, true},
  };
  auto& config = FirebaseRemoteConfigManager::Instance();
  for (const auto& [file, online, inter_delay, hides_photos] : kFetches) {
    WriteRemoteConfig(file);
    Service<Network>().SetOnline(online);
    config.CheckRemoteConfigValues();
    Frames(2);
    EXPECT_EQ(config.allConfigData.inter_delay, inter_delay) << file;
    EXPECT_EQ(config.allConfigData.IsHidePhotos, hides_photos) << file;
  }
}

TEST_F(AdsTest, PushMessagesAreLoggedButNeverTheToken) {
  auto& messaging = Provide<Messaging, LocalMessaging>();
  Scene().Add<PushNotification>();
  Frames();
  messaging.Send({.from = "news"});
  Frames();
  EXPECT_TRUE(Logged("registration token"));
  // The log may say that a token came, but must not contain its value.
  EXPECT_FALSE(Logged(LocalMessaging::kToken));
  EXPECT_TRUE(Logged("Received a new message from: news"));
}

}  // namespace
}  // namespace lumora
