#pragma once

#include "engine/render/particle_system.h"

namespace lumora {

// A pooled particle effect that goes back to its pool once its particles have stopped.
class VFX : public Component {
 private:
  void OnEnable() override;
  void FixedUpdate() override;

  Ref<ParticleSystem> partc;
};

}  // namespace lumora
