/*
 * Sends a pooled gem from a random place around its spawn point to the gem bar. `Move` fixes both
 * ends of the path, `Fly` follows after a short hover, and `Arrive` returns the gem to the pool.
 */
#include "rewards/effects/gem_fly.h"

#include "app/pools/object_pooling_manager.h"
#include "app/sound/sound_manager.h"
#include "engine/core/random.h"
#include "engine/scene/tween.h"
#include "rewards/effects/ui_distance.h"

namespace lumora {
namespace {

constexpr int kScatter = 35;
constexpr float kHoverSeconds = 0.5f;

}  // namespace

// Tweens go on while the gem's panel is hidden, so no gem is left hanging there for the next visit.
void GemFly::Move(Node& tfSpawn, const Node& targetGemBar) {
  // The parent comes first, because the position below is relative to it, and the world position
  // is read only once both are set.
  node().SetParent(tfSpawn);
  node().scale = Vec3(1);
  node().position = {Random::Range(-kScatter, kScatter),
                     Random::Range(float(-kScatter), float(kScatter)), 0};
  startPos = node().WorldPosition();
  // Read once, so a bar that moves later is not followed.
  endPos = targetGemBar.WorldPosition();
  Tweens::DelayedCall(this, kHoverSeconds, [this] { Fly(); });
}

void GemFly::Fly() {
  // The speed is 5 * 192 = 960 units a second, so a distance of 1920 takes 2 seconds.
  const float duration = glm::distance(startPos, endPos) / (speed * kUiStride);
  Tweens::Run(this, duration,
              [this](float t) { node().SetWorldPosition(glm::mix(startPos, endPos, t)); })
      .WithEase(Ease::Linear)
      .OnComplete([this] { Arrive(); });
}

void GemFly::Arrive() {
  // Only the sound depends on the gem still running. It goes back to the pool either way.
  if (IsRunning()) SoundManager::Instance().PlaySoundOneShot(SoundType::COLLECT);
  ObjectPoolingManager::Instance().DespawnPool(&node());
}

}  // namespace lumora
