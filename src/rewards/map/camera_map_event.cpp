/*
 * Update reads the fingers each frame: Pan shifts the camera, Pinch changes its size, and both end
 * in ClampCamera against the rectangle that SetLimitCamera stored. Grab and LetGo only count
 * fingers, so a finger that landed elsewhere moves nothing by itself. SetLimitCamera has to run
 * before a move or PlaceAt, since the clamp relies on its rectangle.
 */
#include "rewards/map/camera_map_event.h"

#include "engine/scene/tween.h"
#include "engine/ui/input.h"

namespace lumora {
namespace {

constexpr float kStartSize = 4;
constexpr float kCloseUpSize = 3;
constexpr float kWideAspect = 1.5f;
constexpr float kZoomPerPinchPixel = 0.005f;

Vec3 Over(const Node& target) { return {Vec2(target.WorldPosition()), -10}; }

// Unlike std::clamp it allows an empty range, and then gives its lower end.
float Limit(float value, float min, float max) { return std::max(std::min(value, max), min); }

}  // namespace

void CameraMapEvent::SetLimitCamera(const RawImage& mapRenderer) {
  map_ = mapRenderer.node().WorldRect();
  if (cam->Aspect() < kWideAspect) cam->orthographic_size = kStartSize;
}

Vec3 CameraMapEvent::ClampCamera(Vec3 target) const {
  // The orthographic size is half the view's height: size 4 at aspect 1.5 gives half extents of 6
  // by 4, so on a map from -10 to 10 the centre's x stays within -4 and 4.
  const Vec2 half_view = Vec2(cam->Aspect(), 1) * cam->orthographic_size;
  // A view wider than the map makes min exceed max, and Limit then lines up the lower edges.
  const Vec2 min = map_.Min() + half_view, max = map_.Max() - half_view;
  return {Limit(target.x, min.x, max.x), Limit(target.y, min.y, max.y), target.z};
}

void CameraMapEvent::Zoom(float increment) {
  cam->orthographic_size = Limit(cam->orthographic_size - increment, minCamSize, maxCamSize);
  // Zooming out widens the view, so a position that was valid before may now reach past the edge.
  node().position = ClampCamera(node().position);
}

void CameraMapEvent::MoveToTarget(const Node& tf) {
  const float size = cam->orthographic_size;
  Tweens::Run(this, kMoveSeconds, [this, size, from = node().position, to = Over(tf)](float t) {
    // The size goes first because the clamp on the next line depends on it.
    cam->orthographic_size = glm::mix(size, kCloseUpSize, t);
    node().position = ClampCamera(glm::mix(from, to, t));
  });
}

void CameraMapEvent::PlaceAt(const Node& tf) {
  cam->orthographic_size = kCloseUpSize;
  node().position = ClampCamera(Over(tf));
}

void CameraMapEvent::Grab() {
  ++fingers_on_map_;
  TakeDragOrigin();
}

void CameraMapEvent::Update() {
  if (fingers_on_map_ > 0) {
    Pan();
    Pinch();
  }
  // Also without a finger, since the window may have changed its shape.
  Zoom(0);
}

void CameraMapEvent::OnDisable() { Tweens::Kill(this); }

void CameraMapEvent::Pan() {
  // The middle of the fingers jumps when one lands or lifts, and the map must not follow that.
  if (Input::TouchCount() != origin_fingers_) TakeDragOrigin();
  // If the grabbed point was at x 5 and the fingers now cover 3, the camera moves by 2 and 5 lies
  // under them again. The origin therefore stays valid from frame to frame.
  const Vec3 pull = dragOrigin - cam->ScreenToWorld(Input::PointerPosition());
  node().position = ClampCamera(node().position + pull);
}

void CameraMapEvent::Pinch() {
  if (Input::TouchCount() != 2) return;
  const Touch &a = Input::Touches()[0], &b = Input::Touches()[1];
  // Taking off this frame's deltas gives the previous distance; fingers that part by 40 pixels
  // shrink the size by 0.2.
  const float before = glm::distance(a.position - a.delta, b.position - b.delta);
  Zoom((Input::TouchDistance() - before) * kZoomPerPinchPixel);
}

void CameraMapEvent::TakeDragOrigin() {
  dragOrigin = cam->ScreenToWorld(Input::PointerPosition());
  origin_fingers_ = Input::TouchCount();
}

}  // namespace lumora
