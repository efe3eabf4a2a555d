#pragma once

#include <map>
#include <string>
#include <tuple>

#include "ads/ads_types.h"

namespace lumora::AdsConfig {

using AdsKey = std::tuple<AdsNetwork, AdsType, AdditionAdsType>;

// The ad-unit ids of the build settings.
std::map<AdsKey, std::string> AdsKeyAndroid();

}  // namespace lumora::AdsConfig
