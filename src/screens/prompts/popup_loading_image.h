#pragma once

#include "engine/render/drawable.h"

namespace lumora {

// Hides a scene while it loads, and from the second picture on fills the wait with an interstitial.
// It starts anew each time its node is activated.
class PopupLoadingImage : public Component {
 public:
  void ShowPanel() { Fade(0, 1); }
  // The scene is ready: the cover goes as soon as it has had its turn to ask for the interstitial.
  void Dismiss();

  Ref<Opacity> text;
  Ref<Opacity> panel;
  // Its interstitial was shown and closed.
  bool isShowAds = false;

 private:
  void OnEnable() override { StartRoutine(Cover()); }
  void OnDisable() override;

  Routine Cover();
  void Fade(float from, float to);
  void OnInterstitialClosed();

  bool has_had_turn_ = false;
  bool dismissed_ = false;
};

}  // namespace lumora
