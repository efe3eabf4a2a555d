/*
 * Switches a gift box between its closed and opened looks. Enabling the node closes the box, so
 * `GiftUnLock` must come after the node is activated.
 */
#include "rewards/gifts/gift.h"

#include "engine/scene/node.h"
#include "engine/scene/tween.h"

namespace lumora {

void Gift::GiftUnLock() {
  imgGift->texture = sprGiftUnLock;
  isClaim = true;
  Tweens::DelayedCall(this, 0.5f, [this] { node().scale = {kOpenedWidth, 1, 1}; }).Unscaled();
}

void Gift::ClaimGift() {
  GO_PopupClaim->SetActive(true);
  GiftUnLock();
}

void Gift::OnEnable() {
  isClaim = false;
  imgGift->texture = sprGift;
}

}  // namespace lumora
