#pragma once

#include <memory>
#include <stdexcept>

#include "engine/core/math.h"
#include "platform/window_buffer.h"

struct SDL_Window;
union SDL_Event;

namespace lumora {

// The game cannot start. The message is one plain line that says what to do about it.
class StartupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The window with its OpenGL ES 3.0 context.
class Window {
 public:
  enum class Kind { Desktop, Offscreen };

  Window(IVec2 size, Kind kind);
  Window(const Window&) = delete;
  ~Window();

  // Passes on what has happened since the last call, and gives the screen the size that the
  // window's buffer has now, for the frame to be laid out for.
  void PumpEvents();
  // Whether the window still has the size that the frame was laid out for. SDL hears of a new
  // size only after the window system, whose driver takes it at the first draw of a frame and
  // hands over a new buffer that holds nothing of the last frame.
  bool FitsLayout() const;
  // True when the frame must be drawn whole: once after the window lost what was drawn in it,
  // and whenever the driver tells that the buffer does not hold the last frame shown.
  bool NeedsWholeFrame();
  void Present();
  void Minimise();
  // Whether what was drawn is still there after it was presented.
  bool keeps_pixels() const { return keeps_pixels_; }

  // The player closed the window, or the process was told to end.
  bool wants_to_close() const { return wants_to_close_; }
  bool is_minimised() const { return minimised_; }

 private:
  void Close();
  void SetIcon();
  void Handle(const SDL_Event& event);
  void HandleMouseButton(int button, bool down);
  void HandleWindowChange(int change);
  Vec2 ScreenPoint(Vec2 window_units) const;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::unique_ptr<WindowBuffer> buffer_;
  Vec2 mouse_{0};
  // SDL's number of the mouse button that is the finger now, or 0.
  int held_button_ = 0;
  bool wants_to_close_ = false;
  bool minimised_ = false;
  bool needs_redraw_ = true;
  // Offscreen there is one buffer, which presenting leaves as it was; a window on screen keeps its
  // pixels where EGL agrees to.
  bool keeps_pixels_ = false;
};

}  // namespace lumora
