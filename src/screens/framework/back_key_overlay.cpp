/*
 * Closes an overlay on the back key while the top popup is still the one it was shown over.
 */
#include "screens/framework/back_key_overlay.h"

#include "engine/ui/back_key.h"
#include "screens/framework/popup_manager.h"

namespace lumora {
namespace {

BasePopup* TopPopup() {
  const PopupManager* popups = PopupManager::Existing();
  // Without a manager both lookups give null and match, so the overlay still closes.
  return popups ? popups->Top() : nullptr;
}

}  // namespace

void BackKeyOverlay::OnEnable() {
  shown_over_ = TopPopup();
  BackKey::Offer(*this, BackLayer::Overlay, [this] {
    if (TopPopup() != shown_over_.get()) return false;
    CloseByBackKey();
    return true;
  });
}

void BackKeyOverlay::OnDisable() { BackKey::Withdraw(*this); }

}  // namespace lumora
