/*
 * Adds random noise to the node's rotation, weaker with each frame, and starts a new round once
 * the intensity is used up.
 */
#include "screens/widgets/ui_shaker.h"

#include "engine/core/random.h"

namespace lumora {

void UIShaker::Shake() {
  originRotation = node().rotation;
  temp_shake_intensity = shake_intensity;
}

void UIShaker::Pause() {
  running = false;
  node().rotation = kNoRotation;
  temp_shake_intensity = 0;
}

void UIShaker::Resume() {
  running = true;
  Shake();
}

void UIShaker::Update() {
  if (!running) return;
  if (temp_shake_intensity <= 0) return Shake();
  Quat shaken = originRotation;
  for (int i = 0; i < 4; ++i) {
    // Noise is added to originRotation, not to the last frame's result. At an intensity of 0.4 a
    // component shifts by at most 0.08.
    shaken[i] += Random::Range(-temp_shake_intensity, temp_shake_intensity) * 0.2f;
  }
  node().rotation = shaken;
  temp_shake_intensity -= shake_decay;
}

}  // namespace lumora
