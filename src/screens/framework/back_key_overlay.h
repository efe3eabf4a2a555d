#pragma once

#include "engine/scene/component.h"

namespace lumora {

// Something shown over a screen, as a sheet or an enlarged picture, that the back key closes before
// the screen itself hears the key.
class BackKeyOverlay : public Component {
 public:
  // Closes the one shown last, if any is shown, and tells whether one was.
  static bool CloseShown();

 protected:
  virtual void CloseByBackKey() = 0;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace lumora
