/*
 * Pairs the ad enums with their names by position, so each kNames must keep its enum's order and
 * length: CollapsibleBanner, value 1, goes with "collapsible_banner" at index 1. A new enumerator
 * needs its name at the same place.
 */
#pragma once

#include "engine/core/enum_names.h"

namespace lumora {

enum class AdFormat { Banner, CollapsibleBanner, Interstitial, Rewarded, AppOpen };

inline EnumNames NamesOf(AdFormat) {
  static constexpr std::string_view kNames[] = {"banner", "collapsible_banner", "interstitial",
                                                "rewarded", "app_open"};
  return {"AdFormat", kNames};
}

enum class AdError { NoFill, NoNetwork, NotReady, AlreadyShowing, DisplayFailed };

inline EnumNames NamesOf(AdError) {
  static constexpr std::string_view kNames[] = {"NoFill", "NoNetwork", "NotReady", "AlreadyShowing",
                                                "DisplayFailed"};
  return {"AdError", kNames};
}

}  // namespace lumora
