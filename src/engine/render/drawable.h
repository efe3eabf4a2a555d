#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace lumora {

// Cameras pass over a node on this layer and all below it; its canvas draws them.
inline constexpr int kCanvasLayer = 31;

// What a node is drawn with, handed down from parent to child.
struct DrawContext {
  // The context of a child, after its drawables have had their say.
  DrawContext For(const Node& child) const;

  // `color` under the opacity that the parents ask for.
  Color32 Tinted(Color color) const { return color.WithAlpha(color.a * opacity).To32(); }
  // Draws `area` of the node's own space.
  void AddRect(const Rect& area, const Rect& uv, Color color, Texture* texture,
               const Material* material = nullptr) const;

  DrawList* list = nullptr;
  // From the node's space to the world; under a canvas, to window pixels.
  Mat4 matrix{1};
  Rect rect;
  Rect clip;
  float opacity = 1;
  // The resolution at which text and shapes are rasterised.
  float pixels_per_unit = 1;
};

Quad MakeQuad(const Mat4& matrix, const Rect& area, const Rect& uv, Color32 color);

// A component that shows. Under a canvas, drawables are drawn in the order of the tree. Elsewhere
// each camera draws those on its layers, by sorting order and then from far to near.
class Drawable : public Component {
 public:
  // Changes how this node and all below it are drawn.
  virtual void Affect(DrawContext& /*context*/) const {}
  virtual void Draw(const DrawContext& /*context*/) {}
  // Whether what lies below the node is cut to its rectangle, for the eye and the finger alike.
  virtual bool Clips() const { return false; }

  int sorting_order = 0;
};

template <class Visit>
void ForEachDrawable(const Node& node, Visit&& visit) {
  for (const auto& component : node.components()) {
    if (!component->IsRunning()) continue;
    if (auto* drawable = dynamic_cast<Drawable*>(component.get())) visit(*drawable);
  }
}

// Fades a node together with all below it.
class Opacity : public Drawable {
 public:
  void Affect(DrawContext& context) const override { context.opacity *= alpha; }

  float alpha = 1;
};

class MeshRenderer : public Drawable {
 public:
  void Draw(const DrawContext& context) override;

  std::shared_ptr<Mesh> mesh;
  MaterialPtr material;
};

}  // namespace lumora
