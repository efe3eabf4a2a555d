#pragma once

#include <optional>
#include <utility>

#include "engine/render/damage.h"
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

// The things of the window's passes from `first` up to `end`, numbered as
// DrawList::WindowFootprints lists them.
struct Things {
  size_t first = 0;
  size_t end = SIZE_MAX;
};

// Everything a frame draws, gathered before any of it is drawn so that quads with the same texture
// and material go in one batch, and a frame like the last one can be skipped. It keeps plain
// pointers: execute it before the scene changes.
class DrawList {
 public:
  DrawList();

  void BeginPass(const Pass& pass);
  // No material is the plain one: texel times vertex colour, blended by alpha.
  // An opaque quad fills all it covers with opaque pixels, hiding what was drawn there before.
  // `clear_part`, in the same space, is a part of it where its pixels are wholly transparent.
  void AddQuad(const Quad& quad, Texture* texture, const Material* material, const Rect& clip,
               bool opaque = false, const Quad* clear_part = nullptr);
  void AddMesh(Mesh& mesh, const Material& material, const Mat4& world, const Rect& clip);

  // For a quad of one opaque colour. When it covers the whole screen, a clear takes the place of it
  // and of all the window was to show behind it. Tells whether it did.
  bool CoverScreen(const Quad& quad, const Rect& clip);

  // Leaves out the passes into targets that hold what they would draw again, and tells whether
  // any target is left to draw. Those that are left show a new revision from now on, and are
  // taken to hold what they draw once ExecuteTargets has drawn them.
  bool KeepChangedTargets();
  // What the window's passes draw, thing by thing in the order of drawing.
  std::vector<Footprint> WindowFootprints() const;

  void Execute();
  // Draws the passes into targets.
  void ExecuteTargets();
  // Draws those things of the window's passes into `window` (the real window when none), and
  // there only inside `areas`, leaving the rest of what it holds.
  void ExecuteWindow(RenderTarget* window, std::span<const Rect> areas, Things things = {});
  // Whether the window's passes test depth, which keeps no image of the things drawn before.
  bool WindowDrawsSolids() const;

 private:
  struct Batch {
    Mesh* mesh;
    size_t first_quad;
    size_t quad_count;
    Texture* texture;
    const Material* material;
    Mat4 matrix;
    Rect clip;
    // The pixels of the pass's target that its quads may touch.
    Rect bounds;
  };
  struct FilledPass {
    Pass pass;
    std::vector<Batch> batches;
  };

  std::vector<Footprint> Footprints(const Batch& batch) const;
  // The loose quads, sent to the GPU unless they are there already, with the state that all
  // passes share.
  Mesh& LooseQuads();
  static void Execute(const FilledPass& filled, Mesh& loose_quads, const Rect& area, Things things);

  std::vector<FilledPass> passes_;
  std::vector<Quad> quads_;
  std::vector<Rect> quad_bounds_;
  std::vector<Rect> quad_hides_;
  std::vector<Rect> quad_clear_;
  // The targets left to draw, with what they are to hold.
  std::vector<std::pair<RenderTarget*, uint64_t>> target_looks_;
  // Tells lists apart, for the one mesh that holds the loose quads of one of them at a time.
  uint64_t serial_;
};

}  // namespace lumora
