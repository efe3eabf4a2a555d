#pragma once

#include "engine/scene/node.h"

namespace lumora {

// Now and then offers three fills or three wands for a video, while a picture is being coloured.
class BoosterTips : public Component {
 public:
  void ClaimFillByAds();
  void ClaimMagicByAds();

  Ref<Node> GO_BoosterFill;
  Ref<Node> GO_BoosterMagic;

 private:
  void OnStart() override { StartRoutine(ShowTips()); }
  Routine ShowTips();
  void Show(bool fill, bool magic);
};

}  // namespace lumora
