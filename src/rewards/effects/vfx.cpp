/*
 * Restarts the particles, without leftovers of the last use, whenever the node is enabled, and
 * returns it once they stop.
 */
#include "rewards/effects/vfx.h"

#include "app/pools/object_pooling_manager.h"

namespace lumora {

void VFX::OnEnable() {
  partc = node().Get<ParticleSystem>();
  partc->Clear();
  partc->Play();
}

void VFX::FixedUpdate() {
  if (!partc->IsPlaying()) ObjectPoolingManager::Instance().DespawnPool(&node());
}

}  // namespace lumora
