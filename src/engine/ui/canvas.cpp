/*
 * Keeps the enabled canvases sorted by their order and draws each one as a pass over the whole
 * screen. Gather starts with a context that maps canvas units to pixels around the screen's
 * centre. DrawTree narrows that context node by node and draws a node before its children, so
 * later siblings end up on top.
 */
#include "engine/ui/canvas.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/run_store.h"
#include "engine/render/screen.h"

namespace lumora {
namespace {

struct RunningCanvases {
  std::vector<const Canvas*> back_to_front;
};

void DrawTree(const Node& node, const DrawContext& above) {
  if (!node.IsActiveInHierarchy()) return;
  const DrawContext context = above.For(node);
  // Returning here skips the children as well, as their contexts derive from this one.
  if (context.opacity <= 0 || context.clip.IsEmpty()) return;
  ForEachDrawable(node, [&](Drawable& drawable) { drawable.Draw(context); });
  for (const auto& child : node.children()) DrawTree(*child, context);
}

}  // namespace

// Returns a copy, so a canvas may be enabled or disabled while a caller walks the result.
std::vector<const Canvas*> Canvas::BackToFront() { return PerRun<RunningCanvases>().back_to_front; }

void Canvas::Gather(DrawList& list) const {
  const Vec2 origin = Screen::Origin();
  const Rect screen = Rect::Between(origin, origin + Screen::Size());
  // Depth means nothing in the UI, so it is flattened.
  const Mat4 projection = glm::ortho(screen.x, screen.Max().x, screen.y, screen.Max().y) *
                          Compose(Vec3(0), kNoRotation, {1, 1, 0});
  list.BeginPass(
      {.viewport = screen, .clip = screen, .view_projection = projection, .in_pixels = true});

  const float scale = Screen::PixelsPerCanvasUnit();
  DrawTree(node(), {.list = &list,
                    .matrix = Compose({screen.Center(), 0}, kNoRotation, {scale, scale, 1}),
                    .clip = screen,
                    .pixels_per_unit = scale});
}

void Canvas::OnCreate() {
  node().layer = kCanvasLayer;
  node().size_delta = Screen::CanvasSize();
}

void Canvas::OnEnable() {
  auto& canvases = PerRun<RunningCanvases>().back_to_front;
  // A canvas goes behind its equals in the list and so is drawn over them: with orders 0, 0 and 5
  // present, a new 0 becomes the third.
  canvases.insert(std::ranges::upper_bound(canvases, order_, {}, &Canvas::order_), this);
  // The screen may have changed size while this canvas was off the list, where FitCanvases does
  // not reach it.
  FitCanvases();
}

void Canvas::OnDisable() { std::erase(PerRun<RunningCanvases>().back_to_front, this); }

void FitCanvases() {
  for (const Canvas* canvas : Canvas::BackToFront()) {
    canvas->node().size_delta = Screen::CanvasSize();
  }
}

}  // namespace lumora
