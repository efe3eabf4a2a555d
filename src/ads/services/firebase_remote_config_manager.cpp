/*
 * Fetches the remote values, activates them and copies them into allConfigData, each step started
 * by the callback of the one before. A failed fetch is logged and ends the chain, which leaves
 * allConfigData as it was.
 */
#include "ads/services/firebase_remote_config_manager.h"

#include "engine/core/log.h"
#include "platform/online/remote_config.h"
#include "platform/service.h"

namespace lumora {

void FirebaseRemoteConfigManager::CheckRemoteConfigValues() {
  Log::Info("Fetching data...");
  Service<RemoteConfig>().Fetch({this, &FirebaseRemoteConfigManager::FetchComplete});
}

void FirebaseRemoteConfigManager::FetchComplete(bool completed) {
  if (!completed) return Log::Error("Retrieval hasn't finished.");
  RemoteConfig& config = Service<RemoteConfig>();
  if (const FetchStatus status = config.LastFetchStatus(); status != FetchStatus::Success) {
    return Log::Error("FetchComplete was unsuccessful\nLastFetchStatus: {}", ToString(status));
  }
  config.Activate({this, &FirebaseRemoteConfigManager::ReadValues});
}

void FirebaseRemoteConfigManager::ReadValues() {
  constexpr ConfigData kDefaults;
  const RemoteConfig& config = Service<RemoteConfig>();
  // Each key falls back on its own: without inter_delay that field is 30, while the others keep
  // their remote values.
  allConfigData = {
      .inter_delay = int(config.GetInteger("inter_delay").value_or(kDefaults.inter_delay)),
      .IsHidePhotos = config.GetBool("IsHidePhotos").value_or(kDefaults.IsHidePhotos),
      .IsUseBreakAds = config.GetBool("IsUseBreakAds").value_or(kDefaults.IsUseBreakAds),
  };
}

}  // namespace lumora
