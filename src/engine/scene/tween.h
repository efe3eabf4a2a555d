#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace lumora {

class Node;

enum class Ease { Linear, OutQuad, InOutQuad, OutBack };

// Maps progress from 0 to 1 onto the curve.
float Eased(Ease ease, float t);

// A change over time. It is dropped with its owner but goes on while the owner is inactive. Set it
// up in the statement that starts it:
//   Tweens::Scale(card, Vec3(1), 0.5f).WithEase(Ease::OutBack).OnComplete([this] { Show(); });
class Tween {
 public:
  Tween(Object* owner, float seconds, std::function<void(float)> apply)
      : owner_(owner), duration_(seconds), apply_(std::move(apply)) {}

  Tween& WithEase(Ease ease);
  Tween& Unscaled();
  // Runs only while the tween's owner lives, so it may use what lives as long as that.
  Tween& OnComplete(std::function<void()> done);

  void Step();
  bool IsOver() const { return !owner_; }
  void StopIfOwnedBy(const Object* owner);

 private:
  Ref<Object> owner_;
  float duration_;
  double elapsed_ = 0;
  std::function<void(float)> apply_;
  std::function<void()> done_;
  Ease ease_ = Ease::OutQuad;
  bool unscaled_ = false;
};

namespace Tweens {

// Calls `apply` every frame with the eased progress, last of all with 1.
Tween& Run(Object* owner, float seconds, std::function<void(float)> apply);
Tween& DelayedCall(Object* owner, float seconds, std::function<void()> call);

// The node owns these.
Tween& Move(Node& node, Vec3 world_position, float seconds);
Tween& MoveAnchored(Node& node, Vec2 anchored_position, float seconds);
Tween& Scale(Node& node, Vec3 scale, float seconds);

// Stops the owner's tweens and delayed calls where they stand, without completing them.
void Kill(const Object* owner);

// The frame loop's.
void Step();

}  // namespace Tweens

}  // namespace lumora
