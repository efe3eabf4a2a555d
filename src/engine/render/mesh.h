#pragma once

#include <array>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/gl.h"

namespace lumora {

// Shaders read the members at locations 0 to 3.
struct Vertex {
  Vec3 position{0};
  Vec2 uv{0};
  Color32 color{255, 255, 255, 255};
  // Free for a shader of its own.
  Color32 data;
};

// Lower left, upper left, upper right, lower right: clockwise seen from the front.
using Quad = std::array<Vertex, 4>;

// Quads kept on the GPU. Only the span that changed is uploaded again.
class Mesh {
 public:
  const std::vector<Quad>& quads() const { return quads_; }
  void SetQuads(std::vector<Quad> quads);
  void SetQuad(size_t index, const Quad& quad);

  // --- The renderer's side ---
  uint64_t revision() const { return revision_; }
  // Makes it the source of vertices, up to date.
  void Bind();
  static void DrawBound(size_t first_quad, size_t count);

 private:
  std::vector<Quad> quads_;
  uint64_t revision_ = NextRevision();
  GlObject buffer_{GlKind::Buffer};
  bool needs_storage_ = true;
  size_t changed_begin_ = 0, changed_end_ = 0;
};

}  // namespace lumora
