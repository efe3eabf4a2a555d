#pragma once

#include "engine/ui/widget.h"

namespace lumora {

// Turns what the fingers do on the photo into pans and zooms.
class CreationPopupInputReceiver : public Widget {
 public:
  // In notches of the wheel.
  Event<float> OnScrolled;
  // The distance between two fingers, over what it was before.
  Event<float> OnZoomed;
  // In screen pixels.
  Event<Vec2> OnDragged;

 private:
  enum class TapState { None, Drag, Multitouch };

  bool TakesDrags() const override { return true; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& /*event*/) override { m_currentTapState = TapState::None; }
  void OnDrag(const PointerEvent& event) override;
  void OnScroll(const PointerEvent& event) override { OnScrolled(event.notches); }
  void Update() override { NoticeSecondFinger(); }

  void NoticeSecondFinger();

  Vec2 m_pos{0};
  TapState m_currentTapState = TapState::None;
  float m_touchesDelta = 0;
};

}  // namespace lumora
