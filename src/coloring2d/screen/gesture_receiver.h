#pragma once

#include "engine/core/date_time.h"
#include "engine/ui/widget.h"

namespace lumora {

// Tells apart what fingers do on the work area of a game screen, 2D or 3D: a tap, a drag, a pinch,
// or a press that is held until it becomes a brush. Points are screen pixels.
class GestureReceiver : public Widget {
 public:
  enum class TapState { None, Down, Drag, Multitouch, BrushMode };

  TapState CurrentTapState() const { return state_; }

 protected:
  // A press held still for longer than `longTapTime` seconds becomes a brush.
  explicit GestureReceiver(float longTapTime) : m_longTapTime(longTapTime) {}

  virtual void OnTap(Vec2 point) = 0;
  // For every pixel along a stroke.
  virtual void OnStroke(Vec2 point) = 0;
  // Where the brush is: every frame, and once more as it lifts.
  virtual void OnBrushRest(Vec2 /*point*/) {}
  virtual void OnPan(Vec2 movement) = 0;
  // The fingers are `spread` times as far apart as before, and their middle has moved.
  virtual void OnPinch(float spread, Vec2 from, Vec2 to) = 0;
  virtual void OnPinchEnd() {}

 private:
  bool TakesDrags() const override { return true; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void Update() override;
  void OnPause() override;

  // Begins a pinch when a second finger is down, and tells whether it did.
  bool CheckMultitouch();
  void SetState(TapState state);
  void Pinch();
  void Stroke(const PointerEvent& event);

  TapState state_ = TapState::None;
  float m_longTapTime;
  // Of the press that may yet become a brush.
  std::optional<DateTime> m_downTime;
  Vec2 m_mousePrev{0};
  float m_touchesDelta = 0;
};

}  // namespace lumora
