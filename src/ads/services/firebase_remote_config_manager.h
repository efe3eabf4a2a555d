#pragma once

#include "app/singleton.h"

namespace lumora {

struct ConfigData {
  // The seconds that interstitials and app-open ads keep away from the last full-screen ad.
  int inter_delay = 30;
  // The Photos tab shows "coming soon" in place of photo creation.
  bool IsHidePhotos = false;
  bool IsUseBreakAds = false;
};

// The remote values. The defaults hold until a fetch succeeds, and for a key that it does not
// bring.
class FirebaseRemoteConfigManager : public Singleton<FirebaseRemoteConfigManager> {
 public:
  void CheckRemoteConfigValues();

  ConfigData allConfigData;

 private:
  void OnEnable() override { CheckRemoteConfigValues(); }
  void FetchComplete(bool completed);
  void ReadValues();
};

}  // namespace lumora
