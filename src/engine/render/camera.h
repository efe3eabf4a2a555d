#pragma once

#include "engine/render/drawable.h"

namespace lumora {

constexpr uint32_t LayerMask(int layer) { return 1u << layer; }

// An orthographic camera that looks along its node's +z. While it runs it draws every frame, behind
// the canvases or into its target.
class Camera : public Component {
 public:
  // The viewport in the pixels of the screen, or of the target.
  Rect PixelRect() const;
  float Aspect() const;

  // The world point under a screen point, level with the camera.
  Vec3 ScreenToWorld(Vec2 screen_point) const;
  // Begins at the near plane.
  Ray ScreenRay(Vec2 screen_point) const;
  Vec2 WorldToScreen(Vec3 world) const;

  // Draws one image now, whether or not the camera runs.
  void Render(RenderTarget& into) const;
  // Adds this camera's pass to a frame.
  void Gather(DrawList& list) const { Gather(list, target.get()); }

  // Half the height of the view, in world units.
  float orthographic_size = 5;
  float near_plane = -1000;
  float far_plane = 1000;
  // In fractions of the screen or target; it may reach past their edges.
  Rect viewport{0, 0, 1, 1};
  // In screen pixels: nothing is drawn outside it, which saves what opaque UI would cover.
  std::optional<Rect> uncovered;
  // None leaves standing what earlier cameras drew.
  std::optional<Color> background;
  uint32_t culling_mask = ~0u;
  // Cameras draw in the order of this number.
  int order = 0;
  std::shared_ptr<RenderTarget> target;

 private:
  Rect PixelRectIn(const RenderTarget* into) const;
  Mat4 ViewProjection(const Rect& pixels) const;
  void Gather(DrawList& list, RenderTarget* into) const;
};

}  // namespace lumora
