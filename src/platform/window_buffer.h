#pragma once

#include <optional>

#include "engine/core/math.h"

struct SDL_Window;

namespace lumora {

// The buffer that the window's OpenGL context draws into, as the window system sees it now. SDL
// hears of a new size only later, while the driver takes it at the first draw of a frame and
// gives the window a new buffer, which holds nothing of the last frame.
class WindowBuffer {
 public:
  // How SDL reaches OpenGL.
  enum class Way { Egl, Glx, Offscreen, Other };

  // For the window's current context.
  WindowBuffer(SDL_Window* window, Way way);
  virtual ~WindowBuffer() = default;

  // Asks the window system, which answers for every way but `Offscreen` and `Other`.
  IVec2 Size() const;
  // How many frames ago what the buffer holds was presented, 0 for pixels unknown, or nothing
  // where the driver does not tell.
  virtual std::optional<int> Age() const;
  // Asks that what was drawn be kept after it is presented, so that a frame can mend in place
  // only what changed. Tells whether it will be: always offscreen, in a window only through EGL.
  virtual bool KeepPixels() const;

 private:
  SDL_Window* window_;
  Way way_;
  void* display_ = nullptr;
  // An EGL surface, or a GLX drawable.
  void* surface_ = nullptr;
  unsigned long drawable_ = 0;
  // eglQuerySurface or glXQueryDrawable.
  void* query_ = nullptr;
  bool tells_age_ = false;
};

}  // namespace lumora
