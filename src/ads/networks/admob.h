#pragma once

#include "ads/networks/base_ads.h"
#include "platform/online/banner_network.h"

namespace lumora {

// Serves the collapsible banner. Each request replaces the view with a new one.
class Admob : public BaseAds {
 public:
  explicit Admob(AdsManager& manager) : BaseAds(manager, AdsNetwork::Admob) {}

  void Init() override;
  void RequestCollapsibleBanner(AdditionAdsType addition) override;
  void ShowCollapBanner(AdditionAdsType addition) override;
  void HideCollapBanner(AdditionAdsType addition) override;

 private:
  // The current view, even while it loads; but none before the first load has succeeded.
  BannerView* UsableView(AdditionAdsType addition);

  std::map<AdditionAdsType, std::unique_ptr<BannerView>> bannerCollapsibleView;
  // Whether the current view has loaded. The first load to succeed makes the entry.
  std::map<AdditionAdsType, bool> dictBannerCollapsibleLoaded;
};

}  // namespace lumora
