#pragma once

#include "app/singleton.h"
#include "engine/render/camera.h"
#include "engine/render/graphic.h"

namespace lumora {

// Pans and zooms the map's camera, which sits on the same node, and keeps its view on the map.
class CameraMapEvent : public Singleton<CameraMapEvent> {
 public:
  static constexpr float kMoveSeconds = 0.7f;

  void SetLimitCamera(const RawImage& mapRenderer);
  Vec3 ClampCamera(Vec3 target) const;
  // Positive zooms in.
  void Zoom(float increment);
  // Both end close up over `tf`.
  void MoveToTarget(const Node& tf);
  void PlaceAt(const Node& tf);

  // The fingers move the view while one that landed on the map is down.
  void Grab();
  void LetGo() { fingers_on_map_ = std::max(fingers_on_map_ - 1, 0); }

  Ref<Camera> cam;
  float minCamSize = 2;
  float maxCamSize = 5;
  Ref<RawImage> BG_Renderer;

 private:
  void OnStart() override { SetLimitCamera(*BG_Renderer); }
  void Update() override;
  void OnDisable() override;

  void Pan();
  void Pinch();
  void TakeDragOrigin();

  Rect map_;
  // The world point that stays under the middle of `origin_fingers_` fingers.
  Vec3 dragOrigin{0};
  int origin_fingers_ = 0;
  int fingers_on_map_ = 0;
};

}  // namespace lumora
