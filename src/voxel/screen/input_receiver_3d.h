#pragma once

#include "coloring2d/screen/gesture_receiver.h"
#include "voxel/view/orbit_camera.h"

namespace lumora {

// The work area of the 3D screen: taps and strokes colour, a drag orbits, pinch and wheel zoom.
class InputReceiver3D : public GestureReceiver {
 public:
  explicit InputReceiver3D(OrbitCamera& camera)
      : GestureReceiver(/*longTapTime=*/0.15f), camera_(camera) {}

 private:
  void OnTap(Vec2 point) override;
  void OnStroke(Vec2 point) override;
  void OnPan(Vec2 movement) override { camera_->Orbit(movement); }
  void OnPinch(float spread, Vec2 from, Vec2 to) override;
  void OnScroll(const PointerEvent& event) override;

  Ref<OrbitCamera> camera_;
};

}  // namespace lumora
