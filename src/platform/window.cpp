#include "platform/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/image/codecs.h"
#include "engine/render/screen.h"
#include "engine/renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/back_key.h"
#include "engine/ui/input.h"
#include "platform/device.h"
#include "platform/quiet_errors.h"
#include "platform/service.h"

namespace lumora {
namespace {

using Action = InputEvent::Kind;

// Real fingers count from 0.
constexpr int kMouseFinger = -1;

IVec2 DrawableSize(SDL_Window* window) {
  IVec2 size;
  SDL_GL_GetDrawableSize(window, &size.x, &size.y);
  return size;
}

// The default size is taller than many a laptop's desktop.
IVec2 ShrunkToDesktop(IVec2 size) {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || size.y <= desktop.h) return size;
  return Vec2(size) * (0.92f * float(desktop.h) / float(size.y));
}

// The context that the renderer was written for.
void AskForContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

// What the current context lacks of that, or nothing. A driver may give less than was asked.
std::string Lacking() {
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  int major = 0;
  if (!version || std::sscanf(version, "OpenGL ES %d", &major) != 1 || major < 3) {
    return fmt::format("the driver gives {}", version ? version : "no version");
  }
  GLint red = 0, green = 0, blue = 0, depth = 0;
  glGetIntegerv(GL_RED_BITS, &red);
  glGetIntegerv(GL_GREEN_BITS, &green);
  glGetIntegerv(GL_BLUE_BITS, &blue);
  glGetIntegerv(GL_DEPTH_BITS, &depth);
  if (std::min({red, green, blue}) < 8 || depth < 24) {
    return fmt::format("the driver gives {}/{}/{} bits of colour and {} of depth", red, green, blue,
                       depth);
  }
  return {};
}

}  // namespace

Window::Window(IVec2 size, Kind kind, const MakeBuffer& make_buffer) {
  const QuietErrors quiet;
  const bool offscreen = kind == Kind::Offscreen;
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // EGL can be asked to keep the pixels of the window from one frame to the next.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");

  // Without a display SDL falls back on drawing to nowhere, which no player wants.
  const bool has_video = SDL_Init(SDL_INIT_VIDEO) == 0;
  if (!has_video || (!SDL_GetHint(SDL_HINT_VIDEODRIVER) &&
                     std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen")) {
    Close();
    throw StartupError("there is no display; start the game from a graphical desktop");
  }

  if (!offscreen) size = ShrunkToDesktop(size);
  // Tells why it failed, or nothing.
  const auto open = [&]() -> std::string {
    // SDL forgets what was asked whenever its video starts.
    AskForContext();
    window_ =
        SDL_CreateWindow("Lumora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) return SDL_GetError();
    std::string lacking = Lacking();
    if (!lacking.empty()) SDL_GL_DeleteContext(std::exchange(context_, nullptr));
    return lacking;
  };
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  auto way = offscreen                                ? WindowBuffer::Way::Offscreen
             : driver == "x11" || driver == "wayland" ? WindowBuffer::Way::Egl
                                                      : WindowBuffer::Way::Other;
  std::string failure = open();
  if (!failure.empty() && driver == "x11") {
    // Without EGL the desktop's own way to OpenGL serves, though its window cannot keep the pixels.
    Log::Warning("No OpenGL ES through EGL ({}); trying the desktop's own way", failure);
    // SDL settles the way to OpenGL for as long as its video lasts, so that starts again.
    if (window_) SDL_DestroyWindow(std::exchange(window_, nullptr));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
    way = WindowBuffer::Way::Glx;
    failure = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 ? open() : SDL_GetError();
  }
  if (!failure.empty()) {
    Close();
    throw StartupError("OpenGL ES 3.0 is not available (" + failure +
                       "); install a graphics driver such as libgl1-mesa-dri");
  }

  buffer_ = make_buffer ? make_buffer(window_, way) : std::make_unique<WindowBuffer>(window_, way);
  Screen::SetWindowSize(buffer_->Size());
  Renderer::SetWindowKeepsPixels(buffer_->KeepPixels());
  Renderer::SetWindowQuestions({
      .fits_layout = [this] { return FitsLayout(); },
      // An age of 0 is a buffer of unknown pixels; more is one of a frame before the last.
      .holds_last_frame = [this] { return buffer_->Age().value_or(1) == 1; },
  });
  if (offscreen) return;
  SDL_GL_SetSwapInterval(1);
  SDL_SetWindowMinimumSize(window_, 180, 240);
  SetIcon();
}

Window::~Window() {
  Renderer::ForgetWindowQuestions();
  Close();
}

void Window::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
  Screen::SetWindowSize(buffer_->Size());
}

bool Window::FitsLayout() const { return buffer_->Size() == Screen::WindowSize(); }

bool Window::DrawAndPresent(bool whole) {
  whole = std::exchange(needs_redraw_, false) || whole;
  const bool changed = whole ? Renderer::Draw() : Renderer::DrawIfChanged();
  if (changed) SDL_GL_SwapWindow(window_);
  return changed;
}

void Window::Minimise() { SDL_MinimizeWindow(window_); }

void Window::Close() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

void Window::SetIcon() {
  const std::optional<Image> icon = DecodeImage(Resources::Read("icon.png").value_or(Bytes()));
  if (!icon) return;
  std::vector<Color32> top_first;
  for (int y = icon->height - 1; y >= 0; --y) {
    for (int x = 0; x < icon->width; ++x) top_first.push_back(icon->At(x, y));
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      top_first.data(), icon->width, icon->height, 32, icon->width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window_, surface);
  SDL_FreeSurface(surface);
}

void Window::Handle(const SDL_Event& event) {
  const auto push_finger = [&](Action kind) {
    const Vec2 point = Vec2(event.tfinger.x, event.tfinger.y) * Vec2(Screen::WindowSize());
    Input::Push({kind, int(event.tfinger.fingerId & 0xffffff), Screen::FromWindow(point)});
  };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      mouse_ = ScreenPoint({event.button.x, event.button.y});
      HandleMouseButton(event.button.button, event.type == SDL_MOUSEBUTTONDOWN);
      break;
    case SDL_MOUSEMOTION:
      mouse_ = ScreenPoint({event.motion.x, event.motion.y});
      Input::Push({Action::Move, kMouseFinger, mouse_});
      break;
    case SDL_MOUSEWHEEL:
      Input::Push({Action::Wheel, kMouseFinger, mouse_, event.wheel.preciseY});
      break;
    case SDL_FINGERDOWN: push_finger(Action::Down); break;
    case SDL_FINGERMOTION: push_finger(Action::Move); break;
    case SDL_FINGERUP: push_finger(Action::Up); break;
    case SDL_KEYDOWN:
      if (event.key.keysym.sym != SDLK_ESCAPE || event.key.repeat) break;
      // No frame runs while minimised: the first one after the window is shown again would take
      // the key as if the player had watched.
      minimised_ ? BackKey::Route() : Input::Push({Action::Back});
      break;
    case SDL_WINDOWEVENT: HandleWindowChange(event.window.event); break;
    case SDL_APP_LOWMEMORY: Service<Device>().OnLowMemory("low memory"); break;
    case SDL_QUIT: wants_to_close_ = true; break;
    default: break;
  }
}

// The mouse is one finger, which belongs to the button that went down first.
void Window::HandleMouseButton(int button, bool down) {
  if (button != SDL_BUTTON_LEFT && button != SDL_BUTTON_RIGHT) return;
  if (held_button_ != (down ? 0 : button)) return;
  held_button_ = down ? button : 0;
  Input::Push({.kind = down ? Action::Down : Action::Up,
               .finger = kMouseFinger,
               .position = mouse_,
               .only_drags = button == SDL_BUTTON_RIGHT});
}

void Window::HandleWindowChange(int change) {
  // The pointer and the focus come and go, and the window moves, without touching what it shows.
  // What comes into view as it moves is exposed.
  constexpr int kKeepingPixels[] = {SDL_WINDOWEVENT_ENTER,        SDL_WINDOWEVENT_LEAVE,
                                    SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_FOCUS_LOST,
                                    SDL_WINDOWEVENT_TAKE_FOCUS,   SDL_WINDOWEVENT_HIT_TEST,
                                    SDL_WINDOWEVENT_MOVED};
  if (std::ranges::find(kKeepingPixels, change) == std::end(kKeepingPixels)) needs_redraw_ = true;
  if (change == SDL_WINDOWEVENT_MINIMIZED || change == SDL_WINDOWEVENT_FOCUS_LOST) {
    // The release of whatever is held now goes to another window.
    held_button_ = 0;
    Input::Push({Action::Cancel});
  }
  if (change == SDL_WINDOWEVENT_MINIMIZED) minimised_ = true;
  if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED ||
      change == SDL_WINDOWEVENT_FOCUS_GAINED) {
    minimised_ = false;
  }
  World::Get().SetPaused(PauseReason::Background, minimised_);
}

// On a dense display the mouse moves in units larger than pixels.
Vec2 Window::ScreenPoint(Vec2 window_units) const {
  IVec2 size;
  SDL_GetWindowSize(window_, &size.x, &size.y);
  return Screen::FromWindow((window_units + 0.5f) * Vec2(DrawableSize(window_)) / Vec2(size));
}

}  // namespace lumora
