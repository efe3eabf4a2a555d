#pragma once

#include <optional>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_target.h"

namespace lumora {

// One view into one target. Rectangles are in the target's pixels.
struct Pass {
  // None draws into the window.
  RenderTarget* target = nullptr;
  Rect viewport;
  // The part that may be touched.
  Rect clip;
  Mat4 view_projection{1};
  std::optional<Color> clear;
  // Its quads come in the target's pixels, so those outside their clip can be left out.
  bool in_pixels = false;
};

// Everything a frame draws, gathered before any of it is drawn so that quads with the same texture
// and material go in one batch, and a frame like the last one can be skipped. It keeps plain
// pointers: execute it before the scene changes.
class DrawList {
 public:
  void BeginPass(const Pass& pass);
  // No material is the plain one: texel times vertex colour, blended by alpha.
  void AddQuad(const Quad& quad, Texture* texture, const Material* material, const Rect& clip);
  void AddMesh(Mesh& mesh, const Material& material, const Mat4& world, const Rect& clip);

  // For a quad of one opaque colour. When it covers the whole screen, a clear takes the place of it
  // and of all the window was to show behind it. Tells whether it did.
  bool CoverScreen(const Quad& quad, const Rect& clip);

  // Equal for two lists that give the same image.
  uint64_t Signature() const;
  void Execute();

 private:
  struct Batch {
    Mesh* mesh;
    size_t first_quad;
    size_t quad_count;
    Texture* texture;
    const Material* material;
    Mat4 matrix;
    Rect clip;
  };
  struct FilledPass {
    Pass pass;
    std::vector<Batch> batches;
  };

  static void Execute(const FilledPass& filled, Mesh& loose_quads);

  std::vector<FilledPass> passes_;
  std::vector<Quad> quads_;
};

}  // namespace lumora
