/*
 * Turns game records and ad payments into calls on two services: Analytics for events and
 * Attribution for revenue. Named events go through Send, and the impressions of both networks
 * through SendImpression, so that they carry the same six parameters. The Firebase and Adjust
 * functions do not call each other, so whoever receives a payment must call both.
 */
#include "ads/analytics/firebase_manager.h"

#include "engine/core/log.h"
#include "platform/online/ad_mediation.h"
#include "platform/online/analytics.h"
#include "platform/online/banner_network.h"
#include "platform/service.h"

namespace lumora {
namespace {

constexpr char kDollars[] = "USD";

// Holds a reference to the record's value, so a Field must not outlive the record; the lists built
// below last only for the call to Send.
struct Field {
  const char* name;
  const std::optional<std::string>& value;
};

void Send(const std::string& event, std::initializer_list<Field> fields) {
  std::vector<AnalyticsParameter> parameters;
  for (const Field& field : fields) {
    // Only an unset value is skipped; a set but empty string is still sent. A GameLogEvent with
    // just its mode set yields one parameter.
    if (field.value) parameters.push_back({field.name, *field.value});
  }
  Service<Analytics>().LogEvent(event, parameters);
}

void SendImpression(const std::string& platform, const AdInfo& ad, const std::string& currency) {
  Service<Analytics>().LogEvent("ad_impression", {{"ad_platform", platform},
                                                  {"ad_source", ad.network_name},
                                                  {"ad_unit_name", ad.ad_unit_id},
                                                  {"ad_format", ad.ad_format},
                                                  {"value", ad.revenue},
                                                  {"currency", currency}});
}

}  // namespace

void FirebaseManager::FireBaseLogEvent(const std::string& customEventName) {
  Send(customEventName, {});
}

void FirebaseManager::FireBaseLogEvent(const Ads_Inter& inter) {
  Send("Ads_Inter", {{"type", inter.type}});
}

void FirebaseManager::FireBaseLogEvent(const Ads_Reward& reward) {
  Send("Ads_Reward", {{"type", reward.type}});
}

// Some parameters are named differently from their fields: cate is sent as "category" and
// booster_findNumber as "booster_find".
void FirebaseManager::FireBaseLogEvent(const GameLogEvent& e) {
  Send("Game", {{"mode", e.mode},
                {"category", e.cate},
                {"picture", e.picture},
                {"booster_fill", e.booster_fill},
                {"booster_autoPaint", e.booster_autoPaint},
                {"booster_find", e.booster_findNumber},
                {"booster_magic", e.booster_magic},
                {"progress", e.progress}});
}

void FirebaseManager::FirebaseTrackRevenue(const AdValue& adValue, AdsType adsType,
                                           const std::string& adUnitId) {
  // Combines the payment with the type and unit that the caller supplies, so that AdMob's revenue
  // fits the same SendImpression as AppLovin's.
  const AdInfo ad{.ad_unit_id = adUnitId,
                  .ad_format = ToString(adsType),
                  .network_name = "Google AdMob",
                  .revenue = adValue.Amount()};
  try {
    SendImpression("GoogleAdMobSDK", ad, adValue.currency_code);
  } catch (const std::exception& failure) {
    // A failed report is logged and goes no further, so it cannot disturb the banner's paid event,
    // from which this is called.
    Log::Error("Error tracking revenue: {}", failure.what());
  }
}

// The AdInfo is sent as it came, with the currency fixed at USD, whereas the AdMob overload passes
// on the payment's own currency code.
void FirebaseManager::FirebaseTrackRevenue(const AdInfo& impressionData) {
  SendImpression("AppLovin", impressionData, kDollars);
}

void FirebaseManager::AdjustTrackRevenue(const AdValue& adValue) {
  Service<Attribution>().TrackAdRevenue(
      {.source = "admob_sdk", .amount = adValue.Amount(), .currency = adValue.currency_code});
}

// Also passes the network, unit and placement, which the AdMob overload leaves at their defaults.
void FirebaseManager::AdjustTrackRevenue(const AdInfo& adInfo) {
  Service<Attribution>().TrackAdRevenue({.source = "applovin_max_sdk",
                                         .amount = adInfo.revenue,
                                         .currency = kDollars,
                                         .network = adInfo.network_name,
                                         .unit = adInfo.ad_unit_id,
                                         .placement = adInfo.placement});
}

}  // namespace lumora
