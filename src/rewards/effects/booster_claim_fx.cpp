/*
 * Resets the pooled icon, which its last use left faded and enlarged, and then moves, fades and
 * scales it at once over two seconds. The end of the scaling returns it to the pool.
 */
#include "rewards/effects/booster_claim_fx.h"

#include "app/pools/object_pooling_manager.h"
#include "engine/scene/tween.h"
#include "rewards/effects/ui_distance.h"

namespace lumora {
namespace {

constexpr float kSeconds = 2;
// 3 * 192 = 576 canvas units.
constexpr float kRise = 3 * kUiStride;

}  // namespace

void BoosterClaimFX::Spawn(float x, float y) {
  img->color = kWhite;
  node().scale = Vec3(1);
  node().position = {x, y, 0};
  Tweens::MoveAnchored(node(), {x, y + kRise}, kSeconds);
  img->FadeTo(0, kSeconds);
  Tweens::Scale(node(), Vec3(2), kSeconds).OnComplete([this] {
    ObjectPoolingManager::Instance().DespawnPool(&node());
  });
}

void BoosterClaimFX::OnEnable() {
  img = node().Get<Graphic>();
  node().scale = Vec3(1);
}

}  // namespace lumora
