#pragma once

#include "engine/core/enum_names.h"

namespace lumora {

enum class AdsNetwork { Admob, Applovin };

enum class AdsType { Banner, Interstitial, RewardVideo, OpenAd, CollapBanner };

inline EnumNames NamesOf(AdsType) {
  static constexpr std::string_view kNames[] = {"Banner", "Interstitial", "RewardVideo", "OpenAd",
                                                "CollapBanner"};
  return {"AdsType", kNames};
}

// Tells apart several ad units of one type; the game has one of each.
enum class AdditionAdsType { General };

// Why the game was last paused.
enum class CauseLeaveGame { None, ShowAds };

}  // namespace lumora
