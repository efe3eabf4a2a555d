#pragma once

#include <map>

#include "engine/ui/input.h"
#include "engine/ui/widget.h"

namespace lumora {

// Hands presses, drags and the wheel to the widgets under them.
class EventSystem {
 public:
  static EventSystem& Current();

  // The top-most widget at a screen point.
  static Widget* HitTest(Vec2 screen_point);
  // Whether a finger on that widget would be heard now. The device's own always are.
  bool Reaches(const Widget& widget) const;

  void Dispatch(const InputEvent& event);
  // Takes every finger from its widgets, which get a release that is cancelled. The fingers stay
  // down, and reach nothing until they land again.
  void CancelFingers();

  bool enabled = true;

 private:
  struct Finger {
    Ref<Widget> pressed;
    Ref<Widget> dragged;
    Vec2 last_position{0};
    bool is_dragging = false;
    bool may_click = true;
  };

  Widget* ReachedAt(Vec2 screen_point) const;
  void Press(const InputEvent& event);
  void Move(Finger& finger, Vec2 position);
  void Drag(Finger& finger, Vec2 position);
  void Release(const Finger& finger, Vec2 position, bool cancelled);

  std::map<int, Finger> fingers_;
};

}  // namespace lumora
