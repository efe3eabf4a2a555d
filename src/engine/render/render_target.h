#pragma once

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace lumora {

// An image, with a depth buffer unless it is only copied to and from, that a camera can draw into.
class RenderTarget {
 public:
  // More than one sample antialiases, with as many as the driver has at most.
  explicit RenderTarget(IVec2 size, int samples = 1, bool with_depth = true);

  IVec2 size() const { return {texture_->width(), texture_->height()}; }
  const TexturePtr& texture() const { return texture_; }
  Image ReadPixels() { return ReadPixels({0, 0}, size()); }
  Image ReadPixels(IVec2 origin, IVec2 size);

  // --- The renderer's side ---
  void BeginDrawing();
  void EndDrawing();
  // Copies that part of one into the same place of another, where none is the window. Upside down
  // it comes from that place turned over the middle of the first: copied so both ways, the window
  // is kept in an image in the order of its own memory.
  static void Copy(RenderTarget* from, RenderTarget* into, const Rect& area,
                   bool upside_down = false);
  // Copies all of it into the window at its lower left corner.
  void CopyToWindow() { Copy(this, nullptr, Rect::Between({0, 0}, size())); }
  // What a frame last drew into it, and the revision that left its texture at.
  uint64_t frame_look = 0;
  uint64_t frame_revision = 0;

 private:
  void Allocate();

  TexturePtr texture_;
  int samples_;
  bool with_depth_;
  GlObject framebuffer_{GlKind::Framebuffer};
  GlObject depth_{GlKind::Renderbuffer};
  GlObject sampled_framebuffer_{GlKind::Framebuffer};
  GlObject sampled_color_{GlKind::Renderbuffer};
};

// A block of the framebuffer that is bound, made opaque.
Image ReadBoundPixels(IVec2 origin, IVec2 size);

}  // namespace lumora
