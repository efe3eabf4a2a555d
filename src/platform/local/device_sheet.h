#pragma once

#include "engine/scene/node.h"

namespace lumora {

// Base of the sheets that stand in for a phone's own. One lies over the game until it is closed,
// and has the back key to itself meanwhile.
class DeviceSheet : public Component {
 public:
  // Makes a sheet from `look`, whose root carries a `Sheet`.
  template <class Sheet>
  static Sheet& Show(const Template& look) {
    return *Ref(Instantiate(look).Get<Sheet>());
  }

  // Its close button, and the back key.
  virtual void CloseSheet() { node().DestroyImmediate(); }

  // Rises from below the screen as the sheet appears.
  Ref<Node> panel;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  static Node& Instantiate(const Template& look);

  float shown_for_ = 0;
};

}  // namespace lumora
