/*
 * Maps a network, ad type and addition to the ad-unit id in the build settings. Applovin has four
 * types and Admob only the collapsible banner; other combinations have no entry, so a lookup must
 * allow for that.
 */
#include "ads/ads_config.h"

#include "platform/build_settings.h"
#include "platform/service.h"

namespace lumora {

std::map<AdsConfig::AdsKey, std::string> AdsConfig::AdsKeyAndroid() {
  using enum AdsNetwork;
  using enum AdsType;
  using enum AdditionAdsType;
  const BuildSettings& settings = Service<BuildSettings>();
  return {
      {{Applovin, Banner, General}, settings.banner_unit},
      {{Applovin, Interstitial, General}, settings.interstitial_unit},
      {{Applovin, RewardVideo, General}, settings.rewarded_unit},
      {{Applovin, OpenAd, General}, settings.app_open_unit},
      {{Admob, CollapBanner, General}, settings.collapsible_banner_unit},
  };
}

}  // namespace lumora
