#pragma once

#include "ads/networks/base_ads.h"
#include "platform/online/ad_mediation.h"

namespace lumora {

// Serves the banner and the full-screen ads: keeps one of each loaded, and paces their showing.
class Applovin : public BaseAds {
 public:
  explicit Applovin(AdsManager& manager) : BaseAds(manager, AdsNetwork::Applovin) {}

  void Init() override;

  void RequestInterstitial(AdditionAdsType addition) override;
  void RequestRewardvideo(AdditionAdsType addition) override;

  void ShowBanner(AdditionAdsType addition) override;
  void HideBanner(AdditionAdsType addition) override;
  void ShowInterstitial(AdditionAdsType addition, Callback<> callbackInterClose) override;
  void ShowRewardvideo(AdditionAdsType addition, Callback<> callbackrewardDone) override;
  void ShowOpenAd(AdditionAdsType addition) override;

  bool IsBannerLoaded(AdditionAdsType) const override { return isBannerRequested; }
  bool IsInterstitialLoaded(AdditionAdsType addition) const override;
  bool IsRewardVideoLoaded(AdditionAdsType addition) const override;
  bool IsOpenAppLoaded(AdditionAdsType addition) const override;
  bool IsCheckAdsInterAvaible(AdditionAdsType addition) const override;

 private:
  // One ad unit as the service knows it.
  struct Unit {
    AdFormat format;
    std::string id;
  };
  using Which = AdEvents::AdEvent AdEvents::*;

  void OnSdkInitialized();
  void SetUpOpenAd(const Unit& unit);
  void SetUpRewarded(const Unit& unit);
  void SetUpBanner(const Unit& unit);
  void SetUpInterstitial(const Unit& unit);

  // Events of other units do not reach the listener.
  void Listen(const Unit& unit, Which event, std::function<void(const AdInfo&)> listener);
  // `label` begins the lines in the log.
  void ReportRevenue(const Unit& unit, std::string label);
  void RetryFailedLoads(const Unit& unit, std::string label, int& attempt);

  Unit UnitOf(AdsType adsType, AdditionAdsType addition) const;
  void Load(const Unit& unit);
  bool IsReady(const Unit& unit) const;
  void Show(const Unit& unit);
  float SinceLastInterstitial() const;

  bool isBannerRequested = false;
  // Loads that failed in a row.
  int interstitialRetryAttempt = 0;
  int rewardedRetryAttempt = 0;
};

}  // namespace lumora
