#pragma once

#include <vector>

#include "engine/core/math.h"

namespace lumora {

struct InputEvent {
  // `Cancel` lifts every finger where it is, without a click.
  enum class Kind { Down, Move, Up, Cancel, Wheel, Back };

  Kind kind = Kind::Back;
  int finger = 0;
  // A screen point.
  Vec2 position{0};
  // Positive is away from the player.
  float notches = 0;
  // A press that drags at once and never clicks: the right mouse button.
  bool only_drags = false;
};

struct Touch {
  int finger;
  Vec2 position;
  // Its movement during this frame.
  Vec2 delta;
};

// The fingers and keys as they are now. Widgets hear of changes through the EventSystem.
namespace Input {

// Queues an event for the next frame. The back key takes its own road (BackKey).
void Push(const InputEvent& event);
// The frame loop's: applies and dispatches the queued events.
void Process();

// In the order they landed.
const std::vector<Touch>& Touches();
inline int TouchCount() { return int(Touches().size()); }
// Between the first two fingers, or 0.
float TouchDistance();
// The middle of the fingers, or with none down where the pointer was last.
Vec2 PointerPosition();

}  // namespace Input

}  // namespace lumora
