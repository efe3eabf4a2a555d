#pragma once

#include "screens/framework/base_popup.h"

namespace lumora {

// Gives the player a moment's warning before an interstitial interrupts the colouring.
class PopupAdsBreak : public InstantPopup {
 public:
  std::string PopupName() const override { return "adsBreakPopup"; }
  static constexpr std::string_view kTemplate = "PopupAdsBreak";

  void Open() override;
  void FastClose() override { CloseAtOnce(); }
  // Asks for the interstitial.
  void OK();
};

}  // namespace lumora
