#pragma once

#include "engine/scene/animator.h"

namespace lumora {

// The pooled bucket or wand that is seen at work over the tapped cell.
class BoosterObjectAnim : public Component {
 public:
  void BoosterAnimPlay();
  void BoosterAnimMagicPlay();

  Ref<Animator> anim;

 private:
  void OnEnable() override { anim->Play("BoosterFillIdle"); }
  void PlayUse(float seconds);
};

}  // namespace lumora
