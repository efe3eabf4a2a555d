#pragma once

#include "screens/framework/base_popup.h"

namespace lumora {

// Tells the player that a rewarded video needs a network.
class PopupNoInternet : public InstantPopup {
 public:
  std::string PopupName() const override { return "nointernetPopup"; }
  static constexpr std::string_view kTemplate = "PopupNoInternet";
  void FastClose() override { CloseAtOnce(); }
};

}  // namespace lumora
