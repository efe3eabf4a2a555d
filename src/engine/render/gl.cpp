/*
 * Gives out GL names when they are first asked for, deletes them with their owner, and keeps the
 * process-wide counts of live objects and of revisions.
 */
#include "engine/render/gl.h"

#include <GLES3/gl3.h>

namespace lumora {
namespace {
int live_count = 0;
unsigned long long last_revision = 0;
}  // namespace

GlObject::~GlObject() {
  // An object whose name was never asked for makes no GL call here, so it needs no context to die
  // either.
  if (!exists()) return;
  --live_count;
  switch (kind_) {
    case GlKind::Texture: glDeleteTextures(1, &name_); break;
    case GlKind::Buffer: glDeleteBuffers(1, &name_); break;
    case GlKind::Framebuffer: glDeleteFramebuffers(1, &name_); break;
    case GlKind::Renderbuffer: glDeleteRenderbuffers(1, &name_); break;
    case GlKind::Program: glDeleteProgram(name_); break;
  }
}

unsigned GlObject::Name() {
  if (exists()) return name_;
  switch (kind_) {
    case GlKind::Texture: glGenTextures(1, &name_); break;
    case GlKind::Buffer: glGenBuffers(1, &name_); break;
    case GlKind::Framebuffer: glGenFramebuffers(1, &name_); break;
    case GlKind::Renderbuffer: glGenRenderbuffers(1, &name_); break;
    case GlKind::Program: name_ = glCreateProgram(); break;
  }
  // glCreateProgram gives 0 when it fails; such an object is not counted, and the next call tries
  // again.
  live_count += exists();
  return name_;
}

int GlObject::LiveCount() { return live_count; }

bool HasExtension(std::string_view name) {
  GLint count = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &count);
  for (GLint i = 0; i < count; ++i) {
    const auto* extension = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, GLuint(i)));
    if (extension && extension == name) return true;
  }
  return false;
}

// The first number is 1, so a field that starts at 0 matches no revision.
unsigned long long NextRevision() { return ++last_revision; }

}  // namespace lumora
