/*
 * Carries drawing state down the node tree and turns rectangles and meshes into entries of a draw
 * list. A parent's context makes the child's, and the child's drawables then add to the shared
 * list under the matrix, clip and opacity it holds.
 */
#include "engine/render/drawable.h"

namespace lumora {

DrawContext DrawContext::For(const Node& child) const {
  DrawContext context = *this;
  context.matrix = matrix * child.LocalToParent(rect);
  context.rect = child.RectIn(rect);
  // Matrix and rect must be set before this loop, since Affect may alter them and the clip is
  // taken from what it left.
  ForEachDrawable(child, [&](const Drawable& drawable) {
    drawable.Affect(context);
    if (!drawable.Clips()) return;
    context.clip =
        clip.Intersection(Rect::Between(TransformPoint(context.matrix, {context.rect.Min(), 0}),
                                        TransformPoint(context.matrix, {context.rect.Max(), 0})));
  });
  return context;
}

void DrawContext::AddRect(const Rect& area, const Rect& uv, Color color, Texture* texture,
                          const Material* material) const {
  const Color32 tint = Tinted(color);
  // A tint whose alpha comes out as 0 adds nothing to the list.
  if (tint.a > 0) list->AddQuad(MakeQuad(matrix, area, uv, tint), texture, material, clip);
}

Quad MakeQuad(const Mat4& matrix, const Rect& area, const Rect& uv, Color32 color) {
  const auto corner = [&](Vec2 at) {
    return Vertex{TransformPoint(matrix, {area.Min() + area.Size() * at, 0}),
                  uv.Min() + uv.Size() * at, color};
  };
  return {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
}

void MeshRenderer::Draw(const DrawContext& context) {
  if (mesh && material) context.list->AddMesh(*mesh, *material, context.matrix, context.clip);
}

}  // namespace lumora
