/*
 * Works out where a camera's picture lies in pixels, converts points between screen and world, and
 * gathers the scene's drawables into a pass of a draw list. Gather sorts what Collect finds in the
 * node tree before anything is drawn. Render runs the same path at once, with a list of its own.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/screen.h"
#include "engine/scene/world.h"

namespace lumora {
namespace {

struct Seen {
  Drawable* drawable;
  DrawContext context;
};

// An inactive node or one on the canvas layer cuts off its whole subtree, but one that the mask
// leaves out still passes its context on to its children.
void Collect(const Node& node, const DrawContext& above, uint32_t mask, std::vector<Seen>& seen) {
  if (!node.IsActiveInHierarchy() || node.layer == kCanvasLayer) return;
  const DrawContext context = above.For(node);
  if (mask & LayerMask(node.layer)) {
    ForEachDrawable(node, [&](Drawable& drawable) { seen.push_back({&drawable, context}); });
  }
  for (const auto& child : node.children()) Collect(*child, context, mask, seen);
}

Vec2 SizeOf(const RenderTarget* target) { return target ? Vec2(target->size()) : Screen::Size(); }

}  // namespace

Rect Camera::PixelRect() const { return PixelRectIn(target.get()); }

float Camera::Aspect() const {
  const Rect pixels = PixelRect();
  return pixels.width / pixels.height;
}

Vec3 Camera::ScreenToWorld(Vec2 screen_point) const {
  const Rect pixels = PixelRect();
  // World units per pixel: with a size of 5 and 600 pixels of height, a point 300 pixels from the
  // centre lies 5 units away.
  const Vec2 local = (screen_point - pixels.Center()) * (2 * orthographic_size / pixels.height);
  return TransformPoint(node().LocalToWorld(), {local, 0});
}

Ray Camera::ScreenRay(Vec2 screen_point) const {
  const Vec3 forward = glm::normalize(Vec3(node().LocalToWorld()[2]));
  return {ScreenToWorld(screen_point) + forward * near_plane, forward};
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
  const Rect pixels = PixelRect();
  return pixels.Center() +
         Vec2(TransformPoint(ViewProjection(pixels), world)) * pixels.Size() / 2.f;
}

void Camera::Render(RenderTarget& into) const {
  DrawList list;
  Gather(list, &into);
  list.Execute();
  // The new revision differs from the target's frame_revision, so KeepChangedTargets will not take
  // this image for the frame's own.
  into.texture()->MarkRedrawn();
}

Rect Camera::PixelRectIn(const RenderTarget* into) const {
  const Vec2 size = SizeOf(into);
  return Rect::Between(glm::round(viewport.Min() * size), glm::round(viewport.Max() * size));
}

Mat4 Camera::ViewProjection(const Rect& pixels) const {
  const float height = orthographic_size, width = height * pixels.width / pixels.height;
  return glm::orthoLH_NO(-width, width, -height, height, near_plane, far_plane) *
         Inverse(node().LocalToWorld());
}

void Camera::Gather(DrawList& list, RenderTarget* into) const {
  const Rect pixels = PixelRectIn(into);
  if (pixels.IsEmpty()) return;
  const Vec2 origin = into ? Vec2(0) : Vec2(Screen::Origin());
  const Rect placed = Rect::Between(origin + pixels.Min(), origin + pixels.Max());
  Rect clip = placed.Intersection(Rect::Between(origin, origin + SizeOf(into)));
  if (uncovered && !into) {
    clip = clip.Intersection(Rect::Between(origin + uncovered->Min(), origin + uncovered->Max()));
  }
  const Mat4 view_projection = ViewProjection(pixels);
  list.BeginPass({into, placed, clip, view_projection, background});

  std::vector<Seen> seen;
  Collect(World::Get().Root(), {.list = &list, .clip = clip}, culling_mask, seen);
  // Lower sorting orders come first, then the farther of two, since z grows with distance. Full
  // ties keep the order of the tree.
  std::ranges::stable_sort(seen, {}, [&](const Seen& each) {
    return std::pair(each.drawable->sorting_order, -(view_projection * each.context.matrix[3]).z);
  });
  for (const Seen& each : seen) each.drawable->Draw(each.context);
}

}  // namespace lumora
