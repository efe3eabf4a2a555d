/*
 * Turns gestures into colouring and camera moves: touches go to TouchManager, and each zoom also
 * passes the camera's new depth fade to the hub.
 */
#include "voxel/screen/input_receiver_3d.h"

#include "voxel/screen/touch_manager.h"
#include "voxel/session/game_controller.h"

namespace lumora {
namespace {

constexpr float kZoomPerNotch = 1.1f;

}  // namespace

void InputReceiver3D::OnTap(Vec2 point) {
  TouchManager::Instance().CheckCube(point, /*isVibro=*/true);
}

void InputReceiver3D::OnStroke(Vec2 point) {
  TouchManager::Instance().CheckCube(point, /*isVibro=*/false);
}

void InputReceiver3D::OnPinch(float spread, Vec2 from, Vec2 to) {
  camera_->Zoom(spread, from, to);
  GameController::Instance().ChangeCamDepthPosition(camera_->DepthFade());
}

void InputReceiver3D::OnScroll(const PointerEvent& event) {
  // Notches multiply: two give a spread of 1.21, and one back about 0.91.
  OnPinch(std::pow(kZoomPerNotch, event.notches), event.position, event.position);
}

}  // namespace lumora
