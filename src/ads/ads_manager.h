#pragma once

#include <map>

#include "ads/networks/base_ads.h"
#include "app/singleton.h"

namespace lumora {

// The one way to every ad, for the whole run. It routes calls to the networks' adapters and keeps
// the times that pace them. The sequences that screens repeat are in ad_moments.h.
class AdsManager : public Singleton<AdsManager> {
 public:
  // An ad that is not ready, or not due yet, is not shown, and then neither callback runs.
  void ShowAds(AdsNetwork adsNetwork, AdsType adsType,
               AdditionAdsType additionAdsType = AdditionAdsType::General,
               Callback<> callbackReward = nullptr, Callback<> callinterClose = nullptr);
  void RequestAds(AdsNetwork adsNetwork, AdsType adsType,
                  AdditionAdsType additionAdsType = AdditionAdsType::General);
  void HideBanner(AdsNetwork adsNetwork,
                  AdditionAdsType additionAdsType = AdditionAdsType::General);
  void HideCollapBanner(AdsNetwork adsNetwork,
                        AdditionAdsType additionAdsType = AdditionAdsType::General);
  bool IsCheckAdsInterAvaible(AdsNetwork adsNetwork,
                              AdditionAdsType additionAdsType = AdditionAdsType::General) const;
  void InitAds(AdsNetwork adsNetwork);

  // Cleared by the popups that send the player out of the game for a moment.
  bool issCanShowOpenAds = true;
  CauseLeaveGame causeLeaveGame = CauseLeaveGame::None;

  // In game time. The first is also set by app-open ads and by the end of a rewarded one.
  float lastTimeShowInter = kNever;
  float lastTimeShowReward = kNever;
  float lastTimeShowCollapseBanner = 0;

 private:
  static constexpr float kNever = -2147483648.f;

  void OnCreate() override;
  void OnStart() override;
  void OnResume() override;

  Routine InitAdmobWhenOnline();
  BaseAds& Adapter(AdsNetwork adsNetwork) const { return *dictAdsNetwork.at(adsNetwork); }

  std::map<AdsNetwork, std::unique_ptr<BaseAds>> dictAdsNetwork;
};

}  // namespace lumora
