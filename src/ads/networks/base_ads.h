/*
 * Gives an ad network's adapter a default for its operations, so that a subclass overrides just
 * the formats it serves. By default requests and hides do nothing and the loaded and can-show
 * queries answer false, while ShowInterstitial and ShowRewardvideo store the caller's callback in
 * a protected field for the subclass to run.
 */
#pragma once

#include "ads/ads_config.h"
#include "engine/core/event.h"
#include "engine/render/screen.h"

namespace lumora {

class AdsManager;

// The adapter of one ad network. It overrides the operations of the formats that it serves.
class BaseAds : public Object {
 public:
  BaseAds(AdsManager& manager, AdsNetwork network) : manager_(manager), adsNetwork(network) {}

  virtual void Init() {}

  virtual void RequestBanner(AdditionAdsType) {}
  virtual void RequestCollapsibleBanner(AdditionAdsType) {}
  virtual void RequestInterstitial(AdditionAdsType) {}
  virtual void RequestRewardvideo(AdditionAdsType) {}
  virtual void RequestOpenAd(AdditionAdsType) {}

  virtual void ShowBanner(AdditionAdsType) {}
  virtual void HideBanner(AdditionAdsType) {}
  virtual void ShowCollapBanner(AdditionAdsType) {}
  virtual void HideCollapBanner(AdditionAdsType) {}
  // Stores the callback without running it, so a caller hears nothing until a subclass does. A
  // second call replaces the callback of the first.
  virtual void ShowInterstitial(AdditionAdsType, Callback<> callbackInterClose) {
    callbackInterstitialClose = std::move(callbackInterClose);
  }
  virtual void ShowRewardvideo(AdditionAdsType, Callback<> callbackrewardDone) {
    callbackRewardvideoDone = std::move(callbackrewardDone);
  }
  virtual void ShowOpenAd(AdditionAdsType) {}

  virtual bool IsBannerLoaded(AdditionAdsType) const { return false; }
  virtual bool IsBannerCollapLoaded(AdditionAdsType) const { return false; }
  virtual bool IsInterstitialLoaded(AdditionAdsType) const { return false; }
  virtual bool IsRewardVideoLoaded(AdditionAdsType) const { return false; }
  virtual bool IsOpenAppLoaded(AdditionAdsType) const { return false; }
  // Six hundredths of the screen's height: 120 on a screen 2000 high.
  virtual float GetHeightBanner() const { return Screen::Size().y * 0.06f; }
  virtual bool IsInterstitialCanShow(AdditionAdsType) const { return false; }
  virtual bool IsRewardVideoCanShow(AdditionAdsType) const { return false; }
  virtual bool IsCheckAdsInterAvaible(AdditionAdsType) const { return false; }

 protected:
  // Needs an entry for this exact network, type and addition; there is no fallback to another
  // addition.
  std::string GetIdAds(AdsType adsType, AdditionAdsType addition) const {
    return AdsConfig::AdsKeyAndroid().at({adsNetwork, adsType, addition});
  }

  AdsManager& manager_;
  Callback<> callbackRewardvideoDone;
  Callback<> callbackInterstitialClose;
  const AdsNetwork adsNetwork;
};

}  // namespace lumora
