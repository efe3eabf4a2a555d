#pragma once

#include "ads/ads_types.h"
#include "ads/analytics/analytics_records.h"

namespace lumora {

struct AdInfo;
struct AdValue;

// Every analytics event of the game, with its name and its parameters.
namespace FirebaseManager {

void FireBaseLogEvent(const std::string& customEventName);
void FireBaseLogEvent(const Ads_Inter& inter);
void FireBaseLogEvent(const Ads_Reward& reward);
void FireBaseLogEvent(const GameLogEvent& e);

// Revenue goes to both services: an AdValue is AdMob's, an AdInfo AppLovin's.
void FirebaseTrackRevenue(const AdValue& adValue, AdsType adsType, const std::string& adUnitId);
void FirebaseTrackRevenue(const AdInfo& impressionData);
void AdjustTrackRevenue(const AdValue& adValue);
void AdjustTrackRevenue(const AdInfo& adInfo);

}  // namespace FirebaseManager

}  // namespace lumora
