#pragma once

#include "engine/core/event.h"
#include "engine/render/camera.h"

namespace lumora {

// Turns and zooms the camera of its node around the model. Points are screen pixels.
class OrbitCamera : public Component {
 public:
  static constexpr float kSteepestPitch = 80;
  // The zoom's range of orthographic sizes, which reaches further out for a model that opens so.
  static constexpr float kSmallestSize = 3, kLargestSize = 25;

  Camera& camera() const { return *Ref(node().Get<Camera>()); }
  // How strongly the numbers show at this zoom, from 0 to 1.
  float DepthFade() const;

  // Sets the size that the model opens at.
  void Open(float size);
  void Orbit(Vec2 movement);
  // Divides the view's size by `factor`, and brings what lay under `from` under `to`.
  void Zoom(float factor, Vec2 from, Vec2 to);

  // The rectangle of the screen's UI that the view fills.
  Ref<Node> work_area;

 private:
  void Layout() override;

  float largest_size_ = kLargestSize;
};

}  // namespace lumora
