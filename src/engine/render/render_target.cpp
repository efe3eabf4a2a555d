/*
 * Wraps a texture in a framebuffer that can be drawn into, read back and copied. GL storage is
 * made by Allocate on first use, not by the constructor. With several samples, drawing goes to a
 * separate multisampled framebuffer, and EndDrawing resolves its colour into the texture. Drawing,
 * reading and copying each end with the window's framebuffer bound.
 */
#include "engine/render/render_target.h"

#include <GLES3/gl3.h>

namespace lumora {
namespace {

// Attaches to whichever framebuffer is bound, so the caller binds the right one first. Zero
// samples means ordinary storage.
void AttachStorage(GlObject& buffer, GLenum attachment, GLenum format, IVec2 size, int samples) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

}  // namespace

RenderTarget::RenderTarget(IVec2 size, int samples, bool with_depth)
    : samples_(samples), with_depth_(with_depth) {
  Image without_pixels;
  without_pixels.width = size.x;
  without_pixels.height = size.y;
  texture_ = Texture::Make(std::move(without_pixels), Filter::Bilinear);
}

Image RenderTarget::ReadPixels(IVec2 origin, IVec2 size) {
  if (!framebuffer_.exists()) Allocate();
  // The resolved framebuffer is the one to read, since glReadPixels fails on a multisampled one.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
  Image image = ReadBoundPixels(origin, size);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return image;
}

void RenderTarget::BeginDrawing() {
  if (!framebuffer_.exists()) Allocate();
  // Allocate may lower samples_, so the choice has to come after it.
  glBindFramebuffer(GL_FRAMEBUFFER, (samples_ > 1 ? sampled_framebuffer_ : framebuffer_).Name());
}

void RenderTarget::EndDrawing() {
  if (samples_ > 1) {
    // The scissor test cuts blits too, so one left on by a draw would resolve only part of the
    // image.
    glDisable(GL_SCISSOR_TEST);
    // Only the draw side is rebound; the read side is still the multisampled framebuffer from
    // BeginDrawing, so nothing may bind another in between.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_.Name());
    glBlitFramebuffer(0, 0, size().x, size().y, 0, 0, size().x, size().y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderTarget::Copy(RenderTarget* from, RenderTarget* into, const Rect& area,
                        bool upside_down) {
  for (RenderTarget* target : {from, into}) {
    if (target && !target->framebuffer_.exists()) target->Allocate();
  }
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from ? from->framebuffer_.Name() : 0);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, into ? into->framebuffer_.Name() : 0);
  const IVec2 min = glm::round(area.Min()), max = glm::round(area.Max());
  // The window has no size here, so the height comes from the side that is a target; at most one
  // of the two may be null.
  const int height = (from ? from : into)->size().y;
  // Swapped source edges make the blit mirror the rows: with a height of 100, rows 10 to 30 are
  // read from 90 down to 70.
  const int from_min = upside_down ? height - min.y : min.y;
  const int from_max = upside_down ? height - max.y : max.y;
  glBlitFramebuffer(min.x, from_min, max.x, from_max, min.x, min.y, max.x, max.y,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderTarget::Allocate() {
  GLint most_samples = 1;
  glGetIntegerv(GL_MAX_SAMPLES, &most_samples);
  // If this comes down to 1, drawing takes the plain path without a resolve.
  samples_ = std::min(samples_, most_samples);

  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->Bind(), 0);
  // A driver may keep texels blue first and yet not draw into them.
  if (texture_->kept_in_window_order() &&
      glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    texture_->KeepInWindowOrder(false);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->Bind(),
                           0);
  }
  if (samples_ > 1) {
    glBindFramebuffer(GL_FRAMEBUFFER, sampled_framebuffer_.Name());
    AttachStorage(sampled_color_, GL_COLOR_ATTACHMENT0, GL_RGBA8, size(), samples_);
  }
  if (!with_depth_) return;
  // Depth joins the framebuffer bound last, which is the one drawn into. Its sample count must
  // match the colour's, or the framebuffer is incomplete.
  AttachStorage(depth_, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size(),
                samples_ > 1 ? samples_ : 0);
}

Image ReadBoundPixels(IVec2 origin, IVec2 size) {
  Image image(size.x, size.y);
  glReadPixels(origin.x, origin.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  for (Color32& pixel : image.pixels) pixel.a = 255;
  return image;
}

}  // namespace lumora
