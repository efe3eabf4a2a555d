/*
 * Keeps quads in memory and mirrors them in a vertex buffer. Setters only record what is out of
 * date; Bind uploads it and sets up attributes and indices, and DrawBound then draws a range of
 * what is bound.
 */
#include "engine/render/mesh.h"

#include <GLES3/gl3.h>

#include "engine/core/run_store.h"

namespace lumora {
namespace {

constexpr size_t kIndicesPerQuad = 6;

// Every mesh is quads, so one index buffer serves them all.
struct QuadIndices {
  // Leaves the index buffer bound, as glDrawElements needs it. Two triangles share corners 0 and
  // 2, so the second quad gets 4, 5, 6, 4, 6, 7.
  void Bind(size_t quads) {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer.Name());
    if (quads <= capacity) return;
    // At least doubling keeps a slowly growing mesh from refilling the buffer at each step.
    capacity = std::max(quads, 2 * capacity);
    std::vector<uint32_t> indices;
    indices.reserve(capacity * kIndicesPerQuad);
    for (uint32_t first = 0; first < capacity * 4; first += 4) {
      for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
  }

  GlObject buffer{GlKind::Buffer};
  size_t capacity = 0;
};

// GL takes an offset into the bound buffer where it once took a pointer.
const void* BufferOffset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

void Attribute(GLuint location, GLint size, GLenum type, size_t offset) {
  glEnableVertexAttribArray(location);
  // Byte colours are normalized, so the shader reads 255 as 1.0.
  glVertexAttribPointer(location, size, type, /*normalized=*/type != GL_FLOAT, sizeof(Vertex),
                        BufferOffset(offset));
}

}  // namespace

void Mesh::SetQuads(std::vector<Quad> quads) {
  quads_ = std::move(quads);
  needs_storage_ = true;
  revision_ = NextRevision();
}

void Mesh::SetQuad(size_t index, const Quad& quad) {
  // An index out of range throws here, before the span or the revision changes.
  quads_.at(index) = quad;
  // An empty span starts at 0, which min would wrongly keep as its beginning. Changing quad 5 and
  // then 2 gives the span from 2 up to but not including 6.
  changed_begin_ = changed_begin_ < changed_end_ ? std::min(changed_begin_, index) : index;
  changed_end_ = std::max(changed_end_, index + 1);
  revision_ = NextRevision();
}

void Mesh::Bind() {
  glBindBuffer(GL_ARRAY_BUFFER, buffer_.Name());
  // A whole upload also covers any changed span, so both marks are cleared below.
  if (needs_storage_) {
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(quads_.size() * sizeof(Quad)), quads_.data(),
                 GL_DYNAMIC_DRAW);
  } else if (changed_begin_ < changed_end_) {
    glBufferSubData(GL_ARRAY_BUFFER, GLintptr(changed_begin_ * sizeof(Quad)),
                    GLsizeiptr((changed_end_ - changed_begin_) * sizeof(Quad)),
                    &quads_[changed_begin_]);
  }
  needs_storage_ = false;
  changed_begin_ = changed_end_ = 0;

  Attribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
  Attribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
  Attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  Attribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, data));
  PerRun<QuadIndices>().Bind(quads_.size());
}

// Uses whatever Bind left bound, so nothing may bind another mesh in between.
void Mesh::DrawBound(size_t first_quad, size_t count) {
  glDrawElements(GL_TRIANGLES, GLsizei(count * kIndicesPerQuad), GL_UNSIGNED_INT,
                 BufferOffset(first_quad * kIndicesPerQuad * sizeof(uint32_t)));
}

}  // namespace lumora
