/*
 * Plays the use animation on a pooled node and gives the node back after a fixed time. The timers
 * are unscaled, so they run on while game time is paused.
 */
#include "rewards/boosters/booster_object_anim.h"

#include "app/pools/object_pooling_manager.h"
#include "engine/scene/tween.h"

namespace lumora {
namespace {

constexpr float kFillSeconds = 0.9f;
constexpr float kMagicSeconds = 1.2f;
// Must stay below `kMagicSeconds`, as the stars take their position from the node before it
// returns to the pool.
constexpr float kSecondsToStars = 0.8f;

}  // namespace

void BoosterObjectAnim::BoosterAnimPlay() { PlayUse(kFillSeconds); }

void BoosterObjectAnim::BoosterAnimMagicPlay() {
  PlayUse(kMagicSeconds);
  Tweens::DelayedCall(this, kSecondsToStars, [this] {
    ObjectPoolingManager::Instance().SpawnPooling("VFX_StarsMagic", node().WorldPosition());
  }).Unscaled();
}

void BoosterObjectAnim::PlayUse(float seconds) {
  anim->Play("BoosterFillUse");
  Tweens::DelayedCall(this, seconds, [this] {
    ObjectPoolingManager::Instance().DespawnPool(&node());
  }).Unscaled();
}

}  // namespace lumora
