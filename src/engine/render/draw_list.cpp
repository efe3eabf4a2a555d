#include "engine/render/draw_list.h"

#include <GLES3/gl3.h>

#include <cstring>
#include <utility>

#include "engine/core/run_store.h"
#include "engine/render/shader.h"

namespace lumora {
namespace {

struct Shared {
  Material plain{"Default"};
  Mesh loose_quads;
};

class Hash {
 public:
  // For values made of 4-byte members, without padding.
  template <class T>
  void Add(const T& value) {
    static_assert(sizeof(T) % 4 == 0);
    uint64_t words[(sizeof(T) + 7) / 8] = {};
    std::memcpy(words, &value, sizeof(T));
    for (const uint64_t word : words) {
      value_ = (value_ ^ word) * 0x9e3779b97f4a7c15;
      value_ ^= value_ >> 32;
    }
  }

  void AddTexture(const Texture* texture) { Add(texture ? texture->revision() : 0); }

  void AddMaterial(const Material& material) {
    Add(std::hash<std::string>()(material.shader()));
    Add(std::hash<std::string>()(material.keyword));
    for (const Material::Property& property : material.properties()) {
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

void SetBox(void (*set)(GLint, GLint, GLsizei, GLsizei), const Rect& rect) {
  const IVec2 min = glm::round(rect.Min()), max = glm::round(rect.Max());
  set(min.x, min.y, std::max(max.x - min.x, 0), std::max(max.y - min.y, 0));
}

}  // namespace

void DrawList::BeginPass(const Pass& pass) { passes_.push_back({pass, {}}); }

void DrawList::AddQuad(const Quad& quad, Texture* texture, const Material* material,
                       const Rect& clip) {
  if (!material) material = &PerRun<Shared>().plain;
  auto& [pass, batches] = passes_.back();
  if (pass.in_pixels && Bounds(quad).Intersection(clip).IsEmpty()) return;
  const Batch* last = batches.empty() ? nullptr : &batches.back();
  if (!last || last->mesh || last->texture != texture || last->material != material ||
      last->clip != clip) {
    batches.push_back({nullptr, quads_.size(), 0, texture, material, pass.view_projection, clip});
  }
  ++batches.back().quad_count;
  quads_.push_back(quad);
}

void DrawList::AddMesh(Mesh& mesh, const Material& material, const Mat4& world, const Rect& clip) {
  auto& [pass, batches] = passes_.back();
  batches.push_back(
      {&mesh, 0, mesh.quads().size(), nullptr, &material, pass.view_projection * world, clip});
}

bool DrawList::CoverScreen(const Quad& quad, const Rect& clip) {
  Pass pass = passes_.back().pass;
  const bool is_upright = quad[0].position.x == quad[1].position.x;
  const Rect covered = Bounds(quad).Grown(0.25f).Intersection(clip);
  if (!pass.in_pixels || !is_upright || covered != pass.clip) return false;

  for (FilledPass& earlier : passes_) {
    if (!earlier.pass.target) earlier.batches.clear();
  }
  pass.clear = Color::From(quad[0].color);
  BeginPass(pass);
  return true;
}

uint64_t DrawList::Signature() const {
  Hash hash;
  for (const auto& [pass, batches] : passes_) {
    hash.AddTexture(pass.target ? pass.target->texture().get() : nullptr);
    hash.Add(pass.viewport);
    hash.Add(pass.clear.value_or(kClear));
    for (const Batch& batch : batches) {
      hash.Add(batch.mesh ? batch.mesh->revision() : batch.quad_count);
      hash.AddTexture(batch.texture);
      hash.AddMaterial(*batch.material);
      hash.Add(batch.matrix);
      hash.Add(batch.clip);
      if (batch.mesh) continue;
      for (const Quad& quad : std::span(quads_).subspan(batch.first_quad, batch.quad_count)) {
        hash.Add(quad);
      }
    }
  }
  return hash.value();
}

void DrawList::Execute() {
  Mesh& loose_quads = PerRun<Shared>().loose_quads;
  loose_quads.SetQuads(std::move(quads_));
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glFrontFace(GL_CW);
  for (const FilledPass& filled : passes_) {
    RenderTarget* target = filled.pass.target;
    target ? target->BeginDrawing() : glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Execute(filled, loose_quads);
    if (target) target->EndDrawing();
  }
}

void DrawList::Execute(const FilledPass& filled, Mesh& loose_quads) {
  const auto& [pass, batches] = filled;
  glEnable(GL_SCISSOR_TEST);
  SetBox(glViewport, pass.viewport);
  SetBox(glScissor, pass.clip);
  if (pass.clear) {
    glClearColor(pass.clear->r, pass.clear->g, pass.clear->b, pass.clear->a);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  if (std::ranges::any_of(batches, [](const Batch& batch) { return batch.material->solid; })) {
    glClear(GL_DEPTH_BUFFER_BIT);
  }

  const Mesh* bound = nullptr;
  for (const Batch& batch : batches) {
    Mesh& mesh = batch.mesh ? *batch.mesh : loose_quads;
    if (std::exchange(bound, &mesh) != &mesh) mesh.Bind();
    SetBox(glScissor, batch.clip);
    UseMaterial(*batch.material, batch.texture, batch.matrix);
    Mesh::DrawBound(batch.first_quad, batch.quad_count);
  }
}

}  // namespace lumora
