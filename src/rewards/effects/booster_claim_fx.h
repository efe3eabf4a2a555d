#pragma once

#include "engine/render/graphic.h"

namespace lumora {

// The pooled icon of a booster just bought: it floats up, grows and fades.
class BoosterClaimFX : public Component {
 public:
  // Starts at that point of its parent.
  void Spawn(float x, float y);

 private:
  void OnEnable() override;

  Ref<Graphic> img;
};

}  // namespace lumora
