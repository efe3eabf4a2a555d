#pragma once

#include <functional>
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
  // Makes what the window asks the driver about its buffer, once the context is current. Tests
  // answer for drivers that they cannot reach.
  using MakeBuffer = std::function<std::unique_ptr<WindowBuffer>(SDL_Window*, WindowBuffer::Way)>;

  // Tells the renderer how to draw into it.
  Window(IVec2 size, Kind kind, const MakeBuffer& make_buffer = {});
  Window(const Window&) = delete;
  ~Window();

  // Passes on what has happened since the last call, and gives the screen the size that the
  // window's buffer has now, for the frame to be laid out for.
  void PumpEvents();
  // Whether the window still has the size that the frame was laid out for. SDL hears of a new
  // size only after the window system, whose driver takes it at the first draw of a frame and
  // hands over a new buffer that holds nothing of the last frame.
  bool FitsLayout() const;
  // Draws what changed, or all of the frame, and presents it. Tells whether the window changed.
  bool DrawAndPresent(bool whole = false);
  void Minimise();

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
  // The window lost what was drawn in it, so the next frame is drawn whole.
  bool needs_redraw_ = true;
};

}  // namespace lumora
