#pragma once

#include "coloring2d/screen/gesture_receiver.h"

namespace lumora {

// The work area of the 2D screen: taps and strokes colour, the rest moves the camera.
class InputReceiver : public GestureReceiver {
 public:
  InputReceiver() : GestureReceiver(/*longTapTime=*/0.085f) {}

 private:
  void OnTap(Vec2 point) override;
  void OnStroke(Vec2 point) override { OnTap(point); }
  void OnBrushRest(Vec2 point) override { OnTap(point); }
  void OnPan(Vec2 movement) override;
  void OnPinch(float spread, Vec2 from, Vec2 to) override;
  void OnPinchEnd() override;
  void OnScroll(const PointerEvent& event) override;
};

}  // namespace lumora
