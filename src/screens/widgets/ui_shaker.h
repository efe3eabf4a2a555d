#pragma once

#include "engine/scene/node.h"

namespace lumora {

// Keeps its node wobbling with a random rotation that dies down and starts over.
class UIShaker : public Component {
 public:
  void Shake();
  void Pause();
  void Resume();

  float shake_decay = 0.002f;
  float shake_intensity = 0.4f;

 private:
  void OnStart() override { Shake(); }
  void Update() override;

  bool running = true;
  Quat originRotation = kNoRotation;
  float temp_shake_intensity = 0;
};

}  // namespace lumora
