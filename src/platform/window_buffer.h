#pragma once

#include "engine/core/math.h"

struct SDL_Window;

namespace lumora {

// The buffer that the window's OpenGL context draws into, as the window system sees it now. SDL
// hears of a new size only later, while the driver takes it at the first draw of a frame and
// gives the window a new buffer, which holds nothing of the last frame.
class WindowBuffer {
 public:
  // How SDL reaches OpenGL.
  enum class Way { Egl, Glx, Other };

  // For the window's current context.
  WindowBuffer(SDL_Window* window, Way way);

  // Asks the window system, which answers for every way but `Other`.
  IVec2 Size() const;
  // False where the driver tells that the buffer does not hold the frame presented last.
  bool HoldsLastFrame() const;
  // Asks that what was drawn be kept after it is presented, so that a frame can mend in place
  // only what changed. Tells whether it will be. Only through EGL.
  bool KeepPixels() const;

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
