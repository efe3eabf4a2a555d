#pragma once

#include "engine/scene/component.h"
#include "screens/framework/base_popup.h"

namespace lumora {

// Something shown over a screen, as a sheet or an enlarged picture, that the back key closes before
// the screen itself hears the key, unless a popup has come up over that screen since.
class BackKeyOverlay : public Component {
 protected:
  virtual void CloseByBackKey() = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  // The top of the scene's popups when it was shown.
  Ref<BasePopup> shown_over_;
};

}  // namespace lumora
