/*
 * Turns a screen's request into calls on AdsManager. Full-screen ads carry a callback that logs an
 * analytics event before it runs the screen's own, and showing one kind of banner hides the other.
 * The pacing here reads the game clock and the count of pictures played; the network adapters
 * apply their own limits afterwards.
 */
#include "ads/ad_moments.h"

#include "ads/ads_manager.h"
#include "ads/analytics/firebase_manager.h"
#include "data/preferences/game_data.h"
#include "engine/core/clock.h"

namespace lumora {
namespace {

constexpr float kCollapsibleBannerInterval = 30;
constexpr int kPicturesWithoutBackAd = 4;
constexpr float kSecondsWithoutBackAd = 50;

// Owned by the manager, so that the event is sent whatever has become of the screen.
template <class Record>
Callback<> Reporting(Record record, Callback<> then) {
  return {&AdsManager::Instance(), [record, then] {
            FirebaseManager::FireBaseLogEvent(record);
            then();
          }};
}

}  // namespace

void AdMoments::ShowRewarded(std::string type, Callback<> grant) {
  AdsManager::Instance().ShowAds(AdsNetwork::Applovin, AdsType::RewardVideo,
                                 AdditionAdsType::General,
                                 Reporting(Ads_Reward{std::move(type)}, std::move(grant)));
}

void AdMoments::ShowInterstitial(std::string type, Callback<> closed) {
  AdsManager::Instance().ShowAds(AdsNetwork::Applovin, AdsType::Interstitial,
                                 AdditionAdsType::General, nullptr,
                                 Reporting(Ads_Inter{std::move(type)}, std::move(closed)));
}

void AdMoments::ShowBackInterstitial(float screen_shown_at) {
  // A count of 4 still returns and 5 goes on; then exactly 50 s on the screen is too short, and
  // anything longer asks for the ad.
  if (GameData::CountPlayPicture <= kPicturesWithoutBackAd) return;
  if (Time::Now() - screen_shown_at > kSecondsWithoutBackAd) ShowInterstitial("Back");
}

void AdMoments::ShowBanner() {
  AdsManager& ads = AdsManager::Instance();
  ads.HideCollapBanner(AdsNetwork::Admob);
  ads.ShowAds(AdsNetwork::Applovin, AdsType::Banner);
}

void AdMoments::ShowCollapsibleBannerIfDue() {
  AdsManager& ads = AdsManager::Instance();
  if (Time::Now() - ads.lastTimeShowCollapseBanner <= kCollapsibleBannerInterval) return;
  // The request comes first because it replaces the view. In the reverse order the old view would
  // be shown and then destroyed.
  ads.RequestAds(AdsNetwork::Admob, AdsType::CollapBanner);
  ads.ShowAds(AdsNetwork::Admob, AdsType::CollapBanner);
  ads.HideBanner(AdsNetwork::Applovin);
}

void AdMoments::AllowOpenAds(bool allowed) {
  // Existing() may give null, and then the call does nothing.
  if (AdsManager* ads = AdsManager::Existing()) ads->issCanShowOpenAds = allowed;
}

}  // namespace lumora
