/*
 * Drives AppLovin's MAX service for banner, interstitial, rewarded and app-open ads. Once the
 * service reports that it is initialised, each unit gets its listeners, and each but the banner
 * its first load. From then on the listeners keep ads in stock: a hidden ad starts the next load,
 * and failed interstitial or rewarded loads are retried after a back-off. The show calls and the
 * listeners share the manager's times, which space out interstitials and app-open ads.
 */
#include "ads/networks/applovin.h"

#include "ads/ads_manager.h"
#include "ads/analytics/firebase_manager.h"
#include "ads/services/firebase_remote_config_manager.h"
#include "engine/core/back_off.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/tween.h"
#include "platform/build_settings.h"
#include "platform/service.h"

namespace lumora {
namespace {

AdMediation& Sdk() { return Service<AdMediation>(); }

// Read afresh at each call, so a changed inter_delay applies from the next check.
float InterDelay() {
  return float(FirebaseRemoteConfigManager::Instance().allConfigData.inter_delay);
}

}  // namespace

void Applovin::Init() {
  // The listener is added before Initialize, so that an early completion is not missed.
  Sdk().OnInitialized.Add(this, &Applovin::OnSdkInitialized);
  Sdk().Initialize(Service<BuildSettings>().ads_sdk_key);
}

void Applovin::RequestInterstitial(AdditionAdsType addition) {
  Load(UnitOf(AdsType::Interstitial, addition));
}

void Applovin::RequestRewardvideo(AdditionAdsType addition) {
  Load(UnitOf(AdsType::RewardVideo, addition));
}

void Applovin::ShowBanner(AdditionAdsType addition) {
  Sdk().SetBannerShown(GetIdAds(AdsType::Banner, addition), true);
}

void Applovin::HideBanner(AdditionAdsType addition) {
  Sdk().SetBannerShown(GetIdAds(AdsType::Banner, addition), false);
}

void Applovin::ShowInterstitial(AdditionAdsType addition, Callback<> callbackInterClose) {
  // With a delay of 30, a call 29 s after the last ad returns here and one at 30 s goes on.
  if (SinceLastInterstitial() < InterDelay()) return;
  BaseAds::ShowInterstitial(addition, std::move(callbackInterClose));
  if (!IsInterstitialLoaded(addition)) return;
  // Stamped here and again when the ad is hidden, so the delay finally counts from the closing.
  manager_.lastTimeShowInter = Time::Now();
  Show(UnitOf(AdsType::Interstitial, addition));
}

void Applovin::ShowRewardvideo(AdditionAdsType addition, Callback<> callbackrewardDone) {
  // A refused call returns before the new callback is handed to the base class.
  if (Time::Now() < manager_.lastTimeShowReward || !IsRewardVideoLoaded(addition)) return;
  BaseAds::ShowRewardvideo(addition, std::move(callbackrewardDone));
  Show(UnitOf(AdsType::RewardVideo, addition));
  manager_.lastTimeShowReward = Time::Now();
}

void Applovin::ShowOpenAd(AdditionAdsType addition) {
  // App-open ads share the interstitials' time and delay, so neither kind follows closely on the
  // other.
  if (SinceLastInterstitial() < InterDelay() || !manager_.issCanShowOpenAds) return;
  const Unit unit = UnitOf(AdsType::OpenAd, addition);
  // With no ad ready, this call only starts a load; the ad can appear on a later return to the
  // game.
  if (!IsOpenAppLoaded(addition)) return Load(unit);
  Show(unit);
  manager_.lastTimeShowInter = Time::Now();
}

bool Applovin::IsInterstitialLoaded(AdditionAdsType addition) const {
  return IsReady(UnitOf(AdsType::Interstitial, addition));
}

bool Applovin::IsRewardVideoLoaded(AdditionAdsType addition) const {
  return IsReady(UnitOf(AdsType::RewardVideo, addition));
}

bool Applovin::IsOpenAppLoaded(AdditionAdsType addition) const {
  return IsReady(UnitOf(AdsType::OpenAd, addition));
}

bool Applovin::IsCheckAdsInterAvaible(AdditionAdsType addition) const {
  return SinceLastInterstitial() > InterDelay() && IsInterstitialLoaded(addition);
}

void Applovin::OnSdkInitialized() {
  Log::Info("MAX SDK Initialized");
  SetUpOpenAd(UnitOf(AdsType::OpenAd, AdditionAdsType::General));
  SetUpRewarded(UnitOf(AdsType::RewardVideo, AdditionAdsType::General));
  SetUpBanner(UnitOf(AdsType::Banner, AdditionAdsType::General));
  SetUpInterstitial(UnitOf(AdsType::Interstitial, AdditionAdsType::General));
}

// Failed loads are not retried here; ShowOpenAd starts another load when it finds no ad ready.
void Applovin::SetUpOpenAd(const Unit& unit) {
  Sdk().Events(unit.format).OnHidden.Add(this, [this, unit](const AdInfo&) { Load(unit); });
  ReportRevenue(unit, "Open ad");
  Load(unit);
}

void Applovin::SetUpRewarded(const Unit& unit) {
  RetryFailedLoads(unit, "Rewarded ad", rewardedRetryAttempt);
  Listen(unit, &AdEvents::OnDisplayFailed, [this, unit](const AdInfo& ad) {
    Log::Info("Rewarded ad failed to display with error code: {}", ToString(ad.error));
    Load(unit);
  });
  Listen(unit, &AdEvents::OnHidden, [this, unit](const AdInfo&) {
    Log::Info("Rewarded ad dismissed");
    // Restarts the interstitial delay, so that no interstitial or app-open ad comes right after a
    // rewarded video.
    manager_.lastTimeShowInter = Time::Now();
    Load(unit);
  });
  Listen(unit, &AdEvents::OnRewardReceived, [this](const AdInfo&) {
    // Once for each ad, however often the service reports it.
    std::exchange(callbackRewardvideoDone, nullptr)();
    Log::Info("Rewarded ad received reward");
  });
  ReportRevenue(unit, "Rewarded ad");
  Load(unit);
}

void Applovin::SetUpBanner(const Unit& unit) {
  Listen(unit, &AdEvents::OnLoaded, [](const AdInfo&) { Log::Info("Banner ad loaded"); });
  Listen(unit, &AdEvents::OnLoadFailed, [](const AdInfo& ad) {
    Log::Info("Banner ad failed to load with error code: {}", ToString(ad.error));
  });
  Listen(unit, &AdEvents::OnClicked, [](const AdInfo&) { Log::Info("Banner ad clicked"); });
  ReportRevenue(unit, "Banner ad");

  // Created after the listeners are attached, so that they hear the banner's first events.
  Sdk().CreateBanner(unit.id);
  Sdk().SetBannerExtra(unit.id, "adaptive_banner", "true");
  Sdk().SetBannerBackground(unit.id, {0, 0, 0, 1});
  isBannerRequested = true;
}

void Applovin::SetUpInterstitial(const Unit& unit) {
  RetryFailedLoads(unit, "Interstitial", interstitialRetryAttempt);
  Listen(unit, &AdEvents::OnDisplayFailed, [this, unit](const AdInfo&) { Load(unit); });
  Listen(unit, &AdEvents::OnHidden, [this, unit](const AdInfo&) {
    // The callback runs before the time is stamped again, so an ad asked for inside it is still
    // measured from when this one was shown.
    callbackInterstitialClose();
    Load(unit);
    manager_.lastTimeShowInter = Time::Now();
  });
  ReportRevenue(unit, "Interstitial");
  Load(unit);
}

// The events belong to a whole ad format, so the listener runs only when the unit id matches. The
// id and the listener are copied, since the Unit passed in may be a temporary, as in
// OnSdkInitialized.
void Applovin::Listen(const Unit& unit, Which event, std::function<void(const AdInfo&)> listener) {
  (Sdk().Events(unit.format).*event).Add(this, [id = unit.id, listener](const AdInfo& ad) {
    if (ad.ad_unit_id == id) listener(ad);
  });
}

void Applovin::ReportRevenue(const Unit& unit, std::string label) {
  Listen(unit, &AdEvents::OnRevenuePaid, [label](const AdInfo& ad) {
    Log::Info("{} revenue paid", label);
    FirebaseManager::FirebaseTrackRevenue(ad);
    FirebaseManager::AdjustTrackRevenue(ad);
  });
}

// Both listeners hold `attempt` by reference, so the counter must live as long as they do. Each
// failure raises it before the wait is worked out: three failures in a row give BackOffSeconds(1),
// (2) and (3), and after a successful load the next failure starts at 1 again.
void Applovin::RetryFailedLoads(const Unit& unit, std::string label, int& attempt) {
  Listen(unit, &AdEvents::OnLoaded, [label, &attempt](const AdInfo&) {
    Log::Info("{} loaded", label);
    attempt = 0;
  });
  Listen(unit, &AdEvents::OnLoadFailed, [this, unit, label, &attempt](const AdInfo& ad) {
    Log::Info("{} failed to load with error code: {}", label, ToString(ad.error));
    Tweens::DelayedCall(this, BackOffSeconds(++attempt), [this, unit] { Load(unit); });
  });
}

Applovin::Unit Applovin::UnitOf(AdsType adsType, AdditionAdsType addition) const {
  // Indexed by the value of AdsType, so the order must match that enum: RewardVideo is 2 and picks
  // AdFormat::Rewarded. A type added or moved there needs the same change here.
  constexpr AdFormat kFormatOfType[] = {AdFormat::Banner, AdFormat::Interstitial,
                                        AdFormat::Rewarded, AdFormat::AppOpen,
                                        AdFormat::CollapsibleBanner};
  return {kFormatOfType[int(adsType)], GetIdAds(adsType, addition)};
}

void Applovin::Load(const Unit& unit) { Sdk().Load(unit.format, unit.id); }
bool Applovin::IsReady(const Unit& unit) const { return Sdk().IsReady(unit.format, unit.id); }

void Applovin::Show(const Unit& unit) {
  // Set before the ad opens, so that AdsManager::OnResume finds the cause when the ad closes and
  // does not put an app-open ad on top.
  manager_.causeLeaveGame = CauseLeaveGame::ShowAds;
  Sdk().Show(unit.format, unit.id);
}

// lastTimeShowInter starts at about minus 2.1 billion, so before any ad the result is huge and the
// delay does not hold back the first one.
float Applovin::SinceLastInterstitial() const { return Time::Now() - manager_.lastTimeShowInter; }

}  // namespace lumora
