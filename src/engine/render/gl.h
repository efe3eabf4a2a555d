#pragma once

#include <string_view>

namespace lumora {

enum class GlKind { Texture, Buffer, Framebuffer, Renderbuffer, Program };

// Owns one GL object. It is made on first use, so whatever is never drawn needs no GL context.
class GlObject {
 public:
  explicit GlObject(GlKind kind) : kind_(kind) {}
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;
  ~GlObject();

  bool exists() const { return name_ != 0; }
  unsigned Name();

  // How many exist in the process; a count that only grows is a leak.
  static int LiveCount();

 private:
  GlKind kind_;
  unsigned name_ = 0;
};

// Whether the driver names that extension of OpenGL ES.
bool HasExtension(std::string_view name);

// A number no earlier call has given. Whatever can be drawn takes a new one when it changes, which
// is how a frame is known to look like the last.
unsigned long long NextRevision();

}  // namespace lumora
