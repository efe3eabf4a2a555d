#pragma once

#include "app/singleton.h"
#include "engine/render/camera.h"

namespace lumora {

// Drives the camera over a 2D picture: the fit between the bars, panning, zooming and glides.
class CameraController : public Singleton<CameraController> {
 public:
  // Shows the whole of a picture of that many cells.
  void Init(int width, int height);

  // The picture follows a movement of that many pixels.
  void Move(Vec2 deltaPos);
  void ChangeZoom(float koef);
  // By notches of the wheel.
  void Scroll(float delta) { ChangeZoom(std::pow(1.1f, delta)); }
  void EndZoom();

  // These glide to a world point, the first zooming in as well, until the next pan or zoom.
  void MoveToPoint(Vec2 pos);
  void MoveToPos(Vec2 pos);

  float Zoom() const { return m_zoom; }
  float MaxZoom() const { return m_maxZoom; }
  float RecommendMaxZoom() const { return m_maxZoom + 0.5f; }
  // Whether a screen point lies between the bars; the picture under a bar is out of reach.
  bool InReach(Vec2 screen_point) const;

  Ref<Camera> m_camera;
  // The part of the canvas between the bars.
  Ref<Node> m_cameraSpace;
  // The same while the bars slide in.
  Ref<Node> uncovered_space;
  // At zoom 1 the picture stays this far from the edges of that space, and clear of squares of
  // `corner_size` in its corners, where controls float.
  float margin = 0;
  float corner_size = 0;

 private:
  void Layout() override;

  void InternalUpdate(Vec2 cameraDeltaPos);
  // Canvas units for each world unit at zoom 1.
  float FittedScale() const;
  Routine EaseZoomTo(float zoom);

  float m_zoom = 1;
  float m_maxZoom = 1;
  // The picture in the world, and how far the view may stray from it while zoomed in.
  Rect m_zeroBounds;
  Rect m_bounds;
  // In world units; 0 before Init.
  float cell_size_ = 0;
  Rect fitted_space_;
};

}  // namespace lumora
