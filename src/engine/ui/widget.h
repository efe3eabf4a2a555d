#pragma once

#include "engine/core/event.h"
#include "engine/render/drawable.h"

namespace lumora {

// In screen pixels.
struct PointerEvent {
  Vec2 position{0};
  // The movement since this finger's last drag event.
  Vec2 delta{0};
  float notches = 0;
  // On a release: the finger was taken away, by the device or by what opened over its widget, and
  // means nothing.
  bool cancelled = false;
};

// A rectangle that fingers land on; graphics alone let them through. A plain Widget does nothing
// with them, and so blocks what lies behind it.
class Widget : public Drawable {
 public:
  // In the node's own space.
  virtual Rect TouchArea() const { return node().LocalRect(); }

  // The top-most widget under a finger gets its press, and always the release that goes with it.
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  // After the release, when that was on this widget and no drag was taken.
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}

  // Drags and the wheel go to the nearest widget, from the pressed one up, that takes them.
  virtual bool TakesDrags() const { return false; }
  // A finger landed on this widget or inside it, and may go on to drag.
  virtual void OnDragPossible() {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
  virtual void OnScroll(const PointerEvent& /*event*/) {}

 protected:
  // The node's rectangle, grown where it is too small for a finger.
  Rect FingerSizedArea() const;
};

// What opens over everything behind it, as a page or a popup's dim: when it shows, the fingers held
// on what lies behind are taken away, as when the device cancels them.
// It holds every finger off what lies behind from the moment it shows, also while it slides in.
class Cover : public Widget {
 public:
  Rect TouchArea() const override;

 private:
  void OnEnable() override;
};

// Sinks a little while it is held. Its node's name is its name as a control.
class Button : public Widget {
 public:
  Event<> OnClick;
  Event<> OnDown;
  Event<> OnUp;

  // A button that is not interactable still blocks what lies behind it.
  bool interactable = true;
  float pressed_scale = 0.95f;
  float disabled_opacity = 0.4f;

 private:
  Rect TouchArea() const override { return FingerSizedArea(); }
  void Affect(DrawContext& context) const override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

  bool held_ = false;
};

// A value between two ends: a progress bar, or with a handle something to drag.
class Slider : public Widget {
 public:
  float value() const { return value_; }
  // Keeps it between the ends and raises OnValueChanged when it changes.
  void SetValue(float value);

  Event<float> OnValueChanged;
  float min_value = 0;
  float max_value = 1;
  // Children of the slider's node: stretched from its left end to the value, and placed at it.
  Ref<Node> fill;
  Ref<Node> handle;

 private:
  Rect TouchArea() const override { return handle ? FingerSizedArea() : Rect{}; }
  bool TakesDrags() const override { return bool(handle); }
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;
  void Layout() override;

  float value_ = 0;
};

}  // namespace lumora
