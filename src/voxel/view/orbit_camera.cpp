#include "voxel/view/orbit_camera.h"

#include "engine/render/screen.h"

namespace lumora {
namespace {

constexpr float kDegreesPerScreenWidth = 180;
constexpr float kHomingStep = 0.2f;
constexpr float kNumbersFullAt = 5, kNumbersGoneAt = 15;
// The work area's shorter side, in orthographic sizes. At the opening size that is the model's
// diagonal, so the model fits from every side on every shape of screen.
constexpr float kShorterSide = 1.5f;

}  // namespace

float OrbitCamera::DepthFade() const {
  return Clamp01((camera().orthographic_size - kNumbersGoneAt) / (kNumbersFullAt - kNumbersGoneAt));
}

void OrbitCamera::Open(float size) {
  camera().orthographic_size = size;
  largest_size_ = std::max(kLargestSize, size);
}

void OrbitCamera::Orbit(Vec2 movement) {
  const Vec2 turn = movement / Screen::Size().x * kDegreesPerScreenWidth;
  const Vec3 angles = EulerAngles(node().rotation);
  // Only the old angle is wrapped, so that no long move can flip the view to the other pole.
  const float pitch = std::remainder(angles.x, 360.f) - turn.y;
  node().rotation = Euler(std::clamp(pitch, -kSteepestPitch, kSteepestPitch), angles.y + turn.x, 0);

  Vec3& position = node().position;
  const float distance = glm::length(position);
  position *= distance > kHomingStep ? 1 - kHomingStep / distance : 0;
}

void OrbitCamera::Zoom(float factor, Vec2 from, Vec2 to) {
  Camera& view = camera();
  const Vec3 before = view.ScreenToWorld(from);
  view.orthographic_size =
      std::clamp(view.orthographic_size / factor, kSmallestSize, largest_size_);
  node().position += before - view.ScreenToWorld(to);
}

void OrbitCamera::Layout() {
  const Vec2 canvas = Screen::CanvasSize();
  const Rect area = work_area->WorldRect().Intersection(Rect::Around({0, 0}, canvas));
  camera().viewport = Rect::Between(area.Min() / canvas + 0.5f, area.Max() / canvas + 0.5f);
  const float stretch = kShorterSide / 2 * area.height / std::min(area.width, area.height);
  node().scale = {stretch, stretch, 1};
}

}  // namespace lumora
