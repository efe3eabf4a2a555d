/*
 * Computes the camera's viewport, size and position from the zoom, the picture and the space
 * between the bars. Panning and zooming both end in InternalUpdate, which recomputes everything
 * and limits the result, while glides animate the camera directly until the next such update.
 * Layout repeats the update when the space changes. Init must come first, as the fit depends on
 * the picture's size.
 */
#include "coloring2d/view/camera_controller.h"

#include "engine/render/screen.h"
#include "engine/scene/tween.h"

namespace lumora {
namespace {

constexpr float kCameraDepth = -10;
// In canvas units, at the maximum zoom.
constexpr float kLargestCell = 100;
constexpr float kBoundsMargin = 0.9f;
constexpr float kBoundsLift = 0.2f;
constexpr float kGlideSeconds = 0.4f;
constexpr float kFinderSize = 0.5f;
constexpr int kEaseSteps = 3;

// `reach` is half the view along that axis.
float KeepWithin(float centre, float reach, float min, float length) {
  // The view may pass an edge by half its reach. With min -1, length 2 and reach 1, the centre
  // stays between -0.5 and 0.5. At a reach equal to the length both limits meet in the middle, so
  // centring beyond that causes no jump.
  if (reach > length) return min + length / 2;
  return std::min(std::max(centre, min + reach / 2), min + length - reach / 2);
}

}  // namespace

void CameraController::Init(int width, int height) {
  // The longer side spans 2 world units: 100 by 50 cells give cells of 0.02 and a picture of 2 by
  // 1. CellNumbers relies on the same measure.
  cell_size_ = 2.f / float(std::max(width, height));
  m_zeroBounds = Rect::Around({0, 0}, Vec2(width, height) * cell_size_);
  m_bounds = m_zeroBounds.Grown(kBoundsMargin);
  m_bounds.y += kBoundsLift;
  InternalUpdate({0, 0});
}

void CameraController::Move(Vec2 deltaPos) {
  // Turns pixels into world units, negated because the camera moves against the picture. At size 1
  // and 1000 pixels of height, 50 pixels are 0.1 units.
  InternalUpdate(-deltaPos * 2.f * m_camera->orthographic_size / m_camera->PixelRect().height);
}

void CameraController::ChangeZoom(float koef) {
  m_zoom = std::clamp(m_zoom * koef, 1.f, m_maxZoom);
  InternalUpdate({0, 0});
}

void CameraController::EndZoom() {
  if (m_zoom > RecommendMaxZoom()) StartRoutine(EaseZoomTo(RecommendMaxZoom()));
}

void CameraController::MoveToPoint(Vec2 pos) {
  MoveToPos(pos);
  Tweens::Run(&m_camera->node(), kGlideSeconds,
              [&camera = *m_camera, from = m_camera->orthographic_size](float t) {
                camera.orthographic_size = glm::mix(from, kFinderSize, t);
              });
}

void CameraController::MoveToPos(Vec2 pos) {
  Tweens::Move(m_camera->node(), {pos, kCameraDepth}, kGlideSeconds);
}

bool CameraController::InReach(Vec2 screen_point) const {
  return uncovered_space->WorldRect().Contains(Screen::ToCanvas(screen_point));
}

void CameraController::Layout() {
  // Before Init the picture has no size for FittedScale to divide by.
  if (cell_size_ == 0) return;
  // The window may have changed its shape.
  if (m_cameraSpace->WorldRect() != fitted_space_) InternalUpdate({0, 0});
  // Taken anew on every layout, since this space changes while the bars slide; the fit above
  // follows only the final space.
  const Rect open = uncovered_space->WorldRect();
  m_camera->uncovered =
      Rect::Between(Screen::FromCanvas(open.Min()), Screen::FromCanvas(open.Max())).Grown(1);
}

void CameraController::InternalUpdate(Vec2 cameraDeltaPos) {
  Camera& camera = *m_camera;
  // A running glide would go on overwriting the position and size set here.
  Tweens::Kill(&camera.node());

  // The viewport rises from the bottom of the screen to where its middle is that of the space.
  fitted_space_ = m_cameraSpace->WorldRect();
  // With a canvas 1000 high and the space centred at y = 50, the view is 1100 high and its middle
  // lies at 550, which is 50 above the canvas centre.
  const float view_height = Screen::CanvasSize().y + 2 * fitted_space_.Center().y;
  camera.viewport = {0, 0, 1, view_height / Screen::CanvasSize().y};

  const float DefaultOrtoSize = view_height / 2 / FittedScale();
  const float size = camera.orthographic_size = DefaultOrtoSize / m_zoom;
  // A cell of 0.02 at 250 canvas units per world unit measures 5 units, so the zoom may reach 20.
  // Cells already larger than the limit keep it at 1.
  m_maxZoom = std::max(kLargestCell / (cell_size_ * FittedScale()), 1.f);

  const Rect& bounds = m_zoom > 1 ? m_bounds : m_zeroBounds;
  const Vec2 centre = Vec2(camera.node().position) + cameraDeltaPos;
  camera.node().position = {KeepWithin(centre.x, size * camera.Aspect(), bounds.x, bounds.width),
                            KeepWithin(centre.y, size, bounds.y, bounds.height), kCameraDepth};
}

// Corners stay clear if either the sides or the top and bottom keep corner_size away, so the
// roomier choice wins. For a 2 by 2 picture in a space of 500 by 800, margin 10 and corners 60,
// the choices give 240 and 190, and 240 is used.
float CameraController::FittedScale() const {
  const auto within = [this](Vec2 inset) {
    const Vec2 scale = (fitted_space_.Size() - 2.f * inset) / m_zeroBounds.Size();
    return std::min(scale.x, scale.y);
  };
  return std::max(within({margin, corner_size}), within({corner_size, margin}));
}

Routine CameraController::EaseZoomTo(float zoom) {
  // Equal steps, one a frame: from 8 to 6.5 the zoom drops by 0.5 three times.
  const float step = (zoom - m_zoom) / kEaseSteps;
  for (int i = 0; i < kEaseSteps; ++i) {
    m_zoom += step;
    InternalUpdate({0, 0});
    co_await NextFrame();
  }
}

}  // namespace lumora
