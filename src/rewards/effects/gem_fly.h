#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace lumora {

// A pooled gem that flies to a gem counter.
class GemFly : public Component {
 public:
  void Move(Node& tfSpawn, const Node& targetGemBar);

  // In strides a second.
  float speed = 5;

 private:
  void Fly();
  void Arrive();

  Vec3 startPos{0};
  Vec3 endPos{0};
};

}  // namespace lumora
