#pragma once

#include "engine/scene/component.h"

namespace lumora {

// Gives its node's text a font with more scripts when the device's language needs one.
class FontSwitcher : public Component {
  void OnCreate() override;
};

// Lets its node's text take the largest size between the two at which it fits its box.
class BestFit : public Component {
 public:
  void Refit();

  int MinSize = 16;
  int MaxSize = 16;
};

}  // namespace lumora
