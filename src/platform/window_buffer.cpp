/*
 * Asks EGL or GLX directly about the surface that the current context draws into. The constructor
 * looks the entry points up at run time through SDL and takes the display and surface once, and
 * the later queries reuse them. If an entry point is missing, `way_` becomes `Other`, and `Size`
 * then answers from SDL instead. `tells_age_` can turn true only on the EGL path, so `Age` may
 * cast `query_` without looking at `way_`.
 */
#include "platform/window_buffer.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL.h>

#include <string_view>

namespace lumora {
namespace {

// As GL/glx.h has them, whose X11 names would clash with the game's.
constexpr int kGlxWidth = 0x801D, kGlxHeight = 0x801E;

// `Function` is a plain function type such as `EGLDisplay()`, so the result is a pointer to it,
// null where SDL finds no such name.
template <class Function>
Function* Find(const char* name) {
  return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

using EglQuerySurface = EGLBoolean(EGLDisplay, EGLSurface, EGLint, EGLint*);
using GlxQueryDrawable = void(void*, unsigned long, int, unsigned int*);

// `query_` holds either of two signatures, so the caller must pick the one that fits `way_`.
template <class Function>
Function* As(void* function) {
  return reinterpret_cast<Function*>(function);
}

}  // namespace

// The context must already be current on this thread, because the display and surface are whatever
// is current at this moment.
WindowBuffer::WindowBuffer(SDL_Window* window, Way way) : window_(window), way_(way) {
  if (way_ == Way::Egl) {
    const auto display = Find<EGLDisplay()>("eglGetCurrentDisplay");
    const auto surface = Find<EGLSurface(EGLint)>("eglGetCurrentSurface");
    const auto extensions = Find<const char*(EGLDisplay, EGLint)>("eglQueryString");
    query_ = SDL_GL_GetProcAddress("eglQuerySurface");
    if (!display || !surface || !extensions || !query_) {
      way_ = Way::Other;
      return;
    }
    display_ = display();
    surface_ = surface(EGL_DRAW);
    const char* offered = extensions(display_, EGL_EXTENSIONS);
    // eglQueryString gives null on failure, and a string_view must not be built from null, so that
    // test comes first.
    tells_age_ =
        offered && std::string_view(offered).find("EGL_EXT_buffer_age") != std::string_view::npos;
  } else if (way_ == Way::Glx) {
    const auto display = Find<void*()>("glXGetCurrentDisplay");
    const auto drawable = Find<unsigned long()>("glXGetCurrentDrawable");
    query_ = SDL_GL_GetProcAddress("glXQueryDrawable");
    if (!display || !drawable || !query_) {
      way_ = Way::Other;
      return;
    }
    display_ = display();
    drawable_ = drawable();
  }
}

IVec2 WindowBuffer::Size() const {
  IVec2 size;
  if (way_ == Way::Egl) {
    const auto query = As<EglQuerySurface>(query_);
    // If either query fails, SDL's answer below overwrites both numbers, so a width and a height
    // from different sources never mix.
    if (query(display_, surface_, EGL_WIDTH, &size.x) &&
        query(display_, surface_, EGL_HEIGHT, &size.y)) {
      return size;
    }
  } else if (way_ == Way::Glx) {
    // glXQueryDrawable returns nothing, so a size that is still zero is the only sign that it
    // failed.
    unsigned int width = 0, height = 0;
    const auto query = As<GlxQueryDrawable>(query_);
    query(display_, drawable_, kGlxWidth, &width);
    query(display_, drawable_, kGlxHeight, &height);
    if (width > 0 && height > 0) return IVec2(width, height);
  }
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return size;
}

// With two buffers shown in turn, the one about to be drawn holds the frame before last, and its
// age is 2.
std::optional<int> WindowBuffer::Age() const {
  if (!tells_age_) return {};
  EGLint age = 0;
  // A driver that cannot say now tells nothing of the pixels.
  return As<EglQuerySurface>(query_)(display_, surface_, EGL_BUFFER_AGE_EXT, &age) ? age : 0;
}

bool WindowBuffer::KeepPixels() const {
  // There is one buffer, which presenting leaves as it was.
  if (way_ == Way::Offscreen) return true;
  if (way_ != Way::Egl) return false;
  const auto set = Find<EGLBoolean(EGLDisplay, EGLSurface, EGLint, EGLint)>("eglSurfaceAttrib");
  if (!set || display_ == EGL_NO_DISPLAY || surface_ == EGL_NO_SURFACE) return false;
  // Refused where the surface's configuration cannot keep them.
  set(display_, surface_, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED);
  EGLint behaviour = 0;
  // The result of the request is not looked at. Reading the behaviour back tells what the surface
  // really does.
  return As<EglQuerySurface>(query_)(display_, surface_, EGL_SWAP_BEHAVIOR, &behaviour) &&
         behaviour == EGL_BUFFER_PRESERVED;
}

}  // namespace lumora
