/*
 * Routes ad calls to one adapter per network and holds the pacing times and the pause cause that
 * the adapters update. OnCreate builds both adapters, initialises Applovin at once and leaves
 * Admob to a routine that waits until the game is online. When the game resumes, an app-open ad is
 * asked for unless an ad caused the pause.
 */
#include "ads/ads_manager.h"

#include "ads/analytics/firebase_manager.h"
#include "ads/networks/admob.h"
#include "ads/networks/applovin.h"
#include "data/preferences/game_data.h"
#include "data/server/internet_connection.h"
#include "engine/core/clock.h"
#include "screens/framework/popup_manager.h"

namespace lumora {
namespace {

constexpr float kReachabilityPollSeconds = 1;

bool IsOnline() { return CheckInternetConnection::Instance().IsWifiTurnOn(); }

}  // namespace

// callbackReward is used for RewardVideo alone and callinterClose for Interstitial alone; for
// other types both are dropped.
void AdsManager::ShowAds(AdsNetwork adsNetwork, AdsType adsType, AdditionAdsType additionAdsType,
                         Callback<> callbackReward, Callback<> callinterClose) {
  BaseAds& ads = Adapter(adsNetwork);
  switch (adsType) {
    case AdsType::Banner: return ads.ShowBanner(additionAdsType);
    case AdsType::OpenAd: return ads.ShowOpenAd(additionAdsType);
    case AdsType::CollapBanner: return ads.ShowCollapBanner(additionAdsType);
    case AdsType::Interstitial:
      return ads.ShowInterstitial(additionAdsType, std::move(callinterClose));
    case AdsType::RewardVideo:
      if (IsOnline()) return ads.ShowRewardvideo(additionAdsType, std::move(callbackReward));
      // Reached only for a rewarded video while offline: the time scale returns to 1 before the
      // popup opens, and the reward callback is dropped without running.
      Time::SetScale(1);
      PopupManager::Instance().OpenPopupNoInternet();
  }
}

void AdsManager::RequestAds(AdsNetwork adsNetwork, AdsType adsType,
                            AdditionAdsType additionAdsType) {
  BaseAds& ads = Adapter(adsNetwork);
  switch (adsType) {
    case AdsType::Banner: return ads.RequestBanner(additionAdsType);
    case AdsType::Interstitial: return ads.RequestInterstitial(additionAdsType);
    case AdsType::RewardVideo: return ads.RequestRewardvideo(additionAdsType);
    case AdsType::CollapBanner: return ads.RequestCollapsibleBanner(additionAdsType);
    // The Applovin adapter loads app-open ads itself, so a request for one does nothing.
    case AdsType::OpenAd: return;
  }
}

void AdsManager::HideBanner(AdsNetwork adsNetwork, AdditionAdsType additionAdsType) {
  Adapter(adsNetwork).HideBanner(additionAdsType);
}

void AdsManager::HideCollapBanner(AdsNetwork adsNetwork, AdditionAdsType additionAdsType) {
  Adapter(adsNetwork).HideCollapBanner(additionAdsType);
}

bool AdsManager::IsCheckAdsInterAvaible(AdsNetwork adsNetwork,
                                        AdditionAdsType additionAdsType) const {
  return IsOnline() && Adapter(adsNetwork).IsCheckAdsInterAvaible(additionAdsType);
}

void AdsManager::InitAds(AdsNetwork adsNetwork) { Adapter(adsNetwork).Init(); }

void AdsManager::OnCreate() {
  GameData::SessionPlay += 1;
  // Both entries must exist before InitAds or ShowAds runs, since Adapter() uses at(), which
  // throws for a missing network.
  dictAdsNetwork[AdsNetwork::Applovin] = std::make_unique<Applovin>(*this);
  dictAdsNetwork[AdsNetwork::Admob] = std::make_unique<Admob>(*this);
  InitAds(AdsNetwork::Applovin);
  StartRoutine(InitAdmobWhenOnline());
}

void AdsManager::OnStart() {
  FirebaseManager::FireBaseLogEvent("EnterGame");
  // Shows nothing until a first collapsible banner has loaded.
  ShowAds(AdsNetwork::Admob, AdsType::CollapBanner);
  HideBanner(AdsNetwork::Applovin);
}

// The cause is cleared first, since the app-open ad is itself a cause for the return that follows.
void AdsManager::OnResume() {
  // After an ad this finds ShowAds, resets it to None and stops; the next return, with no new
  // cause, goes on to the app-open ad.
  if (std::exchange(causeLeaveGame, CauseLeaveGame::None) != CauseLeaveGame::None) return;
  ShowAds(AdsNetwork::Applovin, AdsType::OpenAd);
}

Routine AdsManager::InitAdmobWhenOnline() {
  while (!IsOnline()) co_await Seconds(kReachabilityPollSeconds);
  InitAds(AdsNetwork::Admob);
}

}  // namespace lumora
