/*
 * Collects quads and meshes into passes and batches, hashes what each would draw, and later plays
 * them through OpenGL. BeginPass has to come before anything is added, as additions go to the last
 * pass. KeepChangedTargets belongs before WindowFootprints, because it changes texture revisions
 * that go into those hashes. Targets are drawn before the window, which may show their textures.
 * Footprints, ExecuteWindow and the static Execute must count things alike: one for a clear, one
 * for a mesh and one for each loose quad.
 */
#include "engine/render/draw_list.h"

#include <GLES3/gl3.h>

#include <array>
#include <cstring>
#include <utility>

#include "engine/core/run_store.h"
#include "engine/render/shader.h"

namespace lumora {
namespace {

struct Shared {
  Material plain{"Default"};
  Mesh loose_quads;
  // The list whose quads it holds.
  uint64_t holder = 0;
  // Counted up before it is used, so the first list gets 1 and a holder of 0 matches no list.
  uint64_t lists_made = 0;
};

class Hash {
 public:
  // For values made of 4-byte members, without padding.
  template <class T>
  void Add(const T& value) {
    static_assert(sizeof(T) % 4 == 0);
    // Rounded up to whole words with zeros at the end: 12 bytes take two words, the second half
    // empty.
    uint64_t words[(sizeof(T) + 7) / 8] = {};
    std::memcpy(words, &value, sizeof(T));
    for (const uint64_t word : words) {
      value_ = (value_ ^ word) * 0x9e3779b97f4a7c15;
      value_ ^= value_ >> 32;
    }
  }

  // The revision stands for the contents, so a texture redrawn in place changes the look although
  // its pointer stays the same.
  void AddTexture(const Texture* texture) { Add(texture ? texture->revision() : 0); }

  void AddText(const std::string& text) { Add(std::hash<std::string>()(text)); }

  void AddMaterial(const Material& material) {
    AddText(material.shader());
    AddText(material.keyword);
    // Packed into one 4-byte value, which Add requires; both flags set give 3.
    Add(uint32_t(material.blends) | uint32_t(material.solid) << 1);
    for (const Material::Property& property : material.properties()) {
      AddText(property.name);
      Add(property.value);
      AddTexture(property.texture.get());
    }
  }

  uint64_t value() const { return value_; }

 private:
  uint64_t value_ = 1;
};

Rect Bounds(const Quad& quad) {
  Vec2 min = quad[0].position, max = min;
  for (const Vertex& corner : quad) {
    min = glm::min(min, Vec2(corner.position));
    max = glm::max(max, Vec2(corner.position));
  }
  return Rect::Between(min, max);
}

// A quad's corners in the pixels of this pass's target.
std::array<Vec2, 4> InPixels(const Pass& pass, const Quad& quad) {
  std::array<Vec2, 4> corners;
  for (size_t i = 0; i < 4; ++i) {
    if (pass.in_pixels) {
      corners[i] = Vec2(quad[i].position);
      continue;
    }
    // From -1..1 to 0..1, then into the viewport: an x of 0.5 becomes 0.75, which is pixel 250 in
    // a viewport 200 wide that starts at 100.
    const Vec2 at = Vec2(TransformPoint(pass.view_projection, quad[i].position)) * 0.5f + 0.5f;
    corners[i] = pass.viewport.Min() + at * pass.viewport.Size();
  }
  return corners;
}

Rect Around(const std::array<Vec2, 4>& corners) {
  Vec2 min(INFINITY), max(-INFINITY);
  for (const Vec2 corner : corners) min = glm::min(min, corner), max = glm::max(max, corner);
  return Rect::Between(min, max);
}

// The whole pixels inside a quad that stands upright on the target; none for one turned.
Rect WholePixelsInside(const std::array<Vec2, 4>& corners) {
  const Rect around = Around(corners);
  for (const Vec2 corner : corners) {
    // Each corner must lie on an edge of the box in both axes. In a box from 0 to 10, a turned
    // quad's corner at (5, 0) is 5 off in x, so the quad yields nothing.
    const Vec2 off_edge =
        glm::min(glm::abs(corner - around.Min()), glm::abs(corner - around.Max()));
    if (glm::max(off_edge.x, off_edge.y) > 1e-3f) return {};
  }
  // Rounds inward, since a pixel covered in part is neither hidden nor left clear: 0.4 to 9.6
  // gives 1 to 9.
  return Rect::Between(glm::ceil(around.Min()), glm::floor(around.Max()));
}

void SetBox(void (*set)(GLint, GLint, GLsizei, GLsizei), const Rect& rect) {
  // Rounding the edges rather than the size lets boxes that share an edge meet exactly. OpenGL
  // rejects negative sizes, hence the limit at zero.
  const IVec2 min = glm::round(rect.Min()), max = glm::round(rect.Max());
  set(min.x, min.y, std::max(max.x - min.x, 0), std::max(max.y - min.y, 0));
}

}  // namespace

void DrawList::BeginPass(const Pass& pass) { passes_.push_back({pass, {}}); }

void DrawList::AddQuad(const Quad& quad, Texture* texture, const Material* material,
                       const Rect& clip, bool opaque, const Quad* clear_part) {
  if (!material) material = &PerRun<Shared>().plain;
  auto& [pass, batches] = passes_.back();
  const std::array<Vec2, 4> corners = InPixels(pass, quad);
  const Rect touched = Around(corners).Intersection(clip);
  if (touched.IsEmpty()) return;
  Batch* last = batches.empty() ? nullptr : &batches.back();
  // Only the last batch may grow, because joining an earlier one would change the order of
  // drawing. Textures A, B, A therefore make three batches, and each batch's quads lie in one run
  // of quads_.
  if (!last || last->mesh || last->texture != texture || last->material != material ||
      last->clip != clip) {
    last = &batches.emplace_back(
        Batch{nullptr, quads_.size(), 0, texture, material, pass.view_projection, clip, touched});
  }
  ++last->quad_count;
  last->bounds = last->bounds.Union(touched);
  // These four vectors share one index per quad, so they must grow together.
  quads_.push_back(quad);
  quad_bounds_.push_back(touched);
  quad_hides_.push_back(opaque ? WholePixelsInside(corners).Intersection(clip) : Rect{});
  quad_clear_.push_back(
      clear_part ? WholePixelsInside(InPixels(pass, *clear_part)).Intersection(touched) : Rect{});
}

// A mesh's corners are not measured here; its whole clip serves as its bounds.
void DrawList::AddMesh(Mesh& mesh, const Material& material, const Mat4& world, const Rect& clip) {
  auto& [pass, batches] = passes_.back();
  batches.push_back({&mesh, 0, mesh.quads().size(), nullptr, &material,
                     pass.view_projection * world, clip, clip});
}

bool DrawList::CoverScreen(const Quad& quad, const Rect& clip) {
  Pass pass = passes_.back().pass;
  const bool is_upright = quad[0].position.x == quad[1].position.x;
  // Growing by a quarter pixel forgives small gaps at the edges: a side at 0.2 still reaches 0,
  // one at 0.3 does not.
  const Rect covered = Bounds(quad).Grown(0.25f).Intersection(clip);
  if (!pass.in_pixels || !is_upright || covered != pass.clip) return false;

  // Passes into targets keep their batches, since something drawn later may show them. The dropped
  // quads stay in quads_, which keeps the other batches' first_quad valid.
  for (FilledPass& earlier : passes_) {
    if (!earlier.pass.target) earlier.batches.clear();
  }
  pass.clear = Color::From(quad[0].color);
  BeginPass(pass);
  return true;
}

// The state that a batch shares is hashed once, and each quad continues from a copy of it.
std::vector<Footprint> DrawList::Footprints(const Batch& batch) const {
  Hash state;
  state.AddTexture(batch.texture);
  state.AddMaterial(*batch.material);
  state.Add(batch.matrix);
  state.Add(batch.clip);
  if (batch.mesh) {
    state.Add(batch.mesh->revision());
    return {{state.value(), batch.bounds}};
  }
  std::vector<Footprint> footprints;
  for (size_t i = batch.first_quad; i < batch.first_quad + batch.quad_count; ++i) {
    Hash look = state;
    look.Add(quads_[i]);
    footprints.push_back({look.value(), quad_bounds_[i], quad_hides_[i], quad_clear_[i]});
  }
  return footprints;
}

bool DrawList::KeepChangedTargets() {
  std::vector<std::pair<RenderTarget*, Hash>> looks;
  for (const auto& [pass, batches] : passes_) {
    if (!pass.target) continue;
    // Several passes may draw into one target, so their hashes run on in a single look per target.
    auto look = std::ranges::find(looks, pass.target, &std::pair<RenderTarget*, Hash>::first);
    if (look == looks.end()) look = looks.insert(looks.end(), {pass.target, {}});
    look->second.Add(pass.viewport);
    look->second.Add(pass.clear.value_or(kClear));
    for (const Batch& batch : batches) {
      for (const Footprint& footprint : Footprints(batch)) look->second.Add(footprint.look);
    }
  }
  target_looks_.clear();
  for (auto& [target, look] : looks) {
    Texture& texture = *target->texture();
    // The look alone is not enough: Camera::Render redraws a target without setting frame_look,
    // and only the revision shows that.
    const bool holds_it =
        target->frame_look == look.value() && target->frame_revision == texture.revision();
    if (holds_it) {
      std::erase_if(passes_,
                    [&](const FilledPass& filled) { return filled.pass.target == target; });
      continue;
    }
    texture.MarkRedrawn();
    target_looks_.emplace_back(target, look.value());
  }
  return !target_looks_.empty();
}

std::vector<Footprint> DrawList::WindowFootprints() const {
  std::vector<Footprint> footprints;
  for (const auto& [pass, batches] : passes_) {
    if (pass.target) continue;
    Hash state;
    state.Add(pass.viewport);
    if (pass.clear) {
      Hash clear = state;
      clear.Add(pass.clip);
      clear.Add(*pass.clear);
      footprints.push_back({clear.value(), pass.clip});
    }
    for (const Batch& batch : batches) {
      for (Footprint footprint : Footprints(batch)) {
        Hash look = state;
        look.Add(footprint.look);
        footprint.look = look.value();
        footprints.push_back(footprint);
      }
    }
  }
  return footprints;
}

void DrawList::Execute() {
  ExecuteTargets();
  const Rect everywhere = Rect::Between(Vec2(-INFINITY), Vec2(INFINITY));
  ExecuteWindow(nullptr, std::span(&everywhere, 1));
}

DrawList::DrawList() : serial_(++PerRun<Shared>().lists_made) {}

Mesh& DrawList::LooseQuads() {
  Shared& shared = PerRun<Shared>();
  Mesh& loose_quads = shared.loose_quads;
  // The quads are sent once, when this list takes over the mesh. Any added after that would not
  // reach the GPU unless another list had held the mesh in between.
  if (std::exchange(shared.holder, serial_) != serial_) loose_quads.SetQuads(quads_);
  // Alpha adds up as coverage instead of being scaled by itself: 0.5 over 0.5 gives 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glFrontFace(GL_CW);
  return loose_quads;
}

void DrawList::ExecuteTargets() {
  Mesh& loose_quads = LooseQuads();
  const Rect everywhere = Rect::Between(Vec2(-INFINITY), Vec2(INFINITY));
  for (const FilledPass& filled : passes_) {
    if (!filled.pass.target) continue;
    filled.pass.target->BeginDrawing();
    Execute(filled, loose_quads, everywhere, {0, SIZE_MAX});
    filled.pass.target->EndDrawing();
  }
  // Only now do they hold what this frame draws in them.
  for (const auto& [target, look] : target_looks_) {
    target->frame_look = look;
    target->frame_revision = target->texture()->revision();
  }
}

void DrawList::ExecuteWindow(RenderTarget* window, std::span<const Rect> areas, Things things) {
  Mesh& loose_quads = LooseQuads();
  size_t first = 0;
  for (const FilledPass& filled : passes_) {
    if (filled.pass.target) continue;
    // With passes of 3 and 4 things, asking for 2 up to 5 gives the first pass its last thing, and
    // the second pass its own 0 up to 2.
    size_t count = filled.pass.clear ? 1 : 0;
    for (const Batch& batch : filled.batches) count += batch.mesh ? 1 : batch.quad_count;
    // Numbered from this pass's first thing.
    const Things own = {things.first - std::min(things.first, first),
                        things.end - std::min(things.end, first)};
    first += count;
    if (own.first >= std::min(own.end, count)) continue;
    window ? window->BeginDrawing() : glBindFramebuffer(GL_FRAMEBUFFER, 0);
    for (const Rect& area : areas) Execute(filled, loose_quads, area, own);
    if (window) window->EndDrawing();
  }
}

bool DrawList::WindowDrawsSolids() const {
  return std::ranges::any_of(passes_, [](const FilledPass& filled) {
    return !filled.pass.target && std::ranges::any_of(filled.batches, [](const Batch& batch) {
      return batch.material->solid;
    });
  });
}

void DrawList::Execute(const FilledPass& filled, Mesh& loose_quads, const Rect& area,
                       Things things) {
  const auto& [pass, batches] = filled;
  const Rect clip = pass.clip.Intersection(area);
  if (clip.IsEmpty()) return;
  glEnable(GL_SCISSOR_TEST);
  SetBox(glViewport, pass.viewport);
  SetBox(glScissor, clip);
  size_t next = 0;
  // A clear is thing 0 and is counted even when left out, or the batches after it would be
  // numbered wrongly. The scissor set above confines it to the clip.
  if (pass.clear) {
    if (things.first == 0) {
      glClearColor(pass.clear->r, pass.clear->g, pass.clear->b, pass.clear->a);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    ++next;
  }
  if (std::ranges::any_of(batches, [](const Batch& batch) { return batch.material->solid; })) {
    glClear(GL_DEPTH_BUFFER_BIT);
  }

  const Mesh* bound = nullptr;
  for (const Batch& batch : batches) {
    const size_t count = batch.mesh ? 1 : batch.quad_count;
    // The part of the batch among the things to draw.
    const size_t from = std::clamp(things.first, next, next + count) - next;
    // Relative to the batch: if 4 quads start at thing 3 and things 5 up to 6 are wanted, this
    // gives 2 up to 3, the third quad.
    const size_t to = std::clamp(things.end, next, next + count) - next;
    next += count;
    if (from >= to) continue;
    const Rect batch_clip = batch.clip.Intersection(area);
    if (batch_clip.IsEmpty() || batch.bounds.Intersection(area).IsEmpty()) continue;
    Mesh& mesh = batch.mesh ? *batch.mesh : loose_quads;
    // Batches of loose quads share one mesh, so those in a row need a single bind.
    if (std::exchange(bound, &mesh) != &mesh) mesh.Bind();
    SetBox(glScissor, batch_clip);
    UseMaterial(*batch.material, batch.texture, batch.matrix);
    if (batch.mesh) {
      Mesh::DrawBound(batch.first_quad, batch.quad_count);
    } else {
      Mesh::DrawBound(batch.first_quad + from, to - from);
    }
  }
}

}  // namespace lumora
