#pragma once

#include "engine/render/graphic.h"

namespace lumora {

// One gift box on the progress bar.
class Gift : public Component {
 public:
  // The opened box is this much wider than the closed one.
  static constexpr float kOpenedWidth = 1.4f;

  void GiftUnLock();
  // Opens the box and shows the reward panel.
  void ClaimGift();

  Ref<Node> GO_PopupClaim;
  Ref<RawImage> imgGift;
  TexturePtr sprGift;
  TexturePtr sprGiftUnLock;
  bool isClaim = false;

 private:
  void OnEnable() override;
};

}  // namespace lumora
