/*
 * Defines the look of confetti scraps and a ready-made burst that adds motion to it.
 */
#include "scenes/kit/confetti.h"

namespace lumora {

ParticleStyle Confetti() {
  return {.lifetime = {2.2f, 3.6f},
          .size = {14, 26},
          .spin = {-320, 320},
          .colors = {theme::kAction, theme::kReward, theme::kDone, theme::kAlert}};
}

ParticleSystem& ConfettiBurst(Ui card, float depth) {
  // Starts from the shared look, so size, spin and colours stay the same; only the lifetime is
  // replaced by a shorter one.
  ParticleStyle burst = Confetti();
  burst.burst = 80;
  burst.lifetime = {1.4f, 2.4f};
  burst.speed = {500, 1700};
  burst.direction = {10, 170};
  burst.gravity = 1000;
  burst.drag = 0.85f;
  return card.Box("Confetti").Size(240, 60).At(Anchor::Top, 0, depth).Add<ParticleSystem>(burst);
}

}  // namespace lumora
