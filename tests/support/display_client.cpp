/*
 * Acts on the game's window through a second X connection and reads back what the display shows of
 * it. The constructor finds the window through SDL, so the game's OpenGL context must be current
 * by then. Methods that change something send their requests on the own connection and end in
 * Sync, which brings the resulting events to the game's connection; Shown waits for the game's
 * drawing and then copies the window.
 */
#include "support/display_client.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <stdexcept>

namespace lumora {

// `own` is opened and closed here; `game` is SDL's and is only borrowed. `cover` stays 0 until the
// first Cover and goes with the connection that made it.
struct DisplayClient::Connection {
  Display* own = nullptr;
  Display* game = nullptr;
  Window window = 0;
  Window cover = 0;
};

DisplayClient::DisplayClient() : x_(new Connection) {
  SDL_SysWMinfo info;
  // SDL reads this version to know the layout of the struct, so it must be filled in before the
  // call.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(SDL_GL_GetCurrentWindow(), &info) || info.subsystem != SDL_SYSWM_X11) {
    throw std::runtime_error("the game has no window on an X display");
  }
  x_->game = info.info.x11.display;
  x_->window = info.info.x11.window;
  x_->own = XOpenDisplay(nullptr);
  if (!x_->own) throw std::runtime_error("cannot open the display");
  // In the corner, the window can grow without leaving the screen, where it could not be read.
  XMoveWindow(x_->own, x_->window, 0, 0);
  Sync();
}

DisplayClient::~DisplayClient() {
  if (x_->own) XCloseDisplay(x_->own);
  delete x_;
}

void DisplayClient::Resize(IVec2 size) {
  XResizeWindow(x_->own, x_->window, size.x, size.y);
  Sync();
}

void DisplayClient::Move(IVec2 corner) {
  XMoveWindow(x_->own, x_->window, corner.x, corner.y);
  Sync();
}

void DisplayClient::Cover(bool covered) {
  if (!x_->cover) {
    XWindowAttributes game;
    XGetWindowAttributes(x_->own, x_->window, &game);
    Window child;
    int x = 0, y = 0;
    // Turns the window's corner into screen coordinates: with the game at (10, 20) the cover lands
    // at (50, 80), and it stays there if the game moves later.
    XTranslateCoordinates(x_->own, x_->window, game.root, 0, 0, &x, &y, &child);
    XSetWindowAttributes attributes;
    // A window manager leaves such a window where it is put, without a frame.
    attributes.override_redirect = True;
    attributes.background_pixel = 0xff00ff;
    x_->cover =
        XCreateWindow(x_->own, game.root, x + 40, y + 60, 300, 500, 0, CopyFromParent, InputOutput,
                      CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
  }
  Show(x_->cover, covered);
}

void DisplayClient::Hide(bool hidden) { Show(x_->window, !hidden); }

// A window shown again comes up in front, as one restored does.
void DisplayClient::Show(unsigned long window, bool shown) {
  shown ? XMapRaised(x_->own, window) : XUnmapWindow(x_->own, window);
  Sync();
}

void DisplayClient::Point(bool inside) {
  if (inside) {
    XWarpPointer(x_->own, None, x_->window, 0, 0, 0, 0, 5, 5);
  } else {
    // The far corner of the screen, away from the window in the other.
    const int screen = DefaultScreen(x_->own);
    XWarpPointer(x_->own, None, RootWindow(x_->own, screen), 0, 0, 0, 0,
                 DisplayWidth(x_->own, screen) - 1, DisplayHeight(x_->own, screen) - 1);
  }
  Sync();
}

void DisplayClient::Focus(bool focused) {
  XSetInputFocus(x_->own, focused ? x_->window : DefaultRootWindow(x_->own), RevertToPointerRoot,
                 CurrentTime);
  Sync();
}

void DisplayClient::PressKey(const char* name) {
  XKeyEvent key{};
  key.display = x_->own;
  key.window = x_->window;
  key.root = DefaultRootWindow(x_->own);
  key.subwindow = None;
  key.time = CurrentTime;
  key.same_screen = True;
  key.keycode = XKeysymToKeycode(x_->own, XStringToKeysym(name));
  for (const int type : {KeyPress, KeyRelease}) {
    key.type = type;
    XEvent event{};
    event.xkey = key;
    XSendEvent(x_->own, x_->window, True, type == KeyPress ? KeyPressMask : KeyReleaseMask, &event);
  }
  Sync();
}

// The game's own round trip brings it every event sent before.
void DisplayClient::Sync() const {
  // The order matters: the first sync has the display carry out the requests, the second fetches
  // the events they caused. False keeps those events in the queue; True would discard them before
  // the game saw them.
  XSync(x_->own, False);
  XSync(x_->game, False);
}

Image DisplayClient::Shown() const {
  XSync(x_->game, False);
  XWindowAttributes attributes;
  XGetWindowAttributes(x_->own, x_->window, &attributes);
  XImage* shown =
      XGetImage(x_->own, x_->window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  Image image(attributes.width, attributes.height);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // The display's rows run from the top.
      const unsigned long pixel = XGetPixel(shown, x, image.height - 1 - y);
      // Takes pixels as 0xRRGGBB: 0xc80000 becomes {200, 0, 0, 255}.
      image.At(x, y) = {uint8_t(pixel >> 16), uint8_t(pixel >> 8), uint8_t(pixel), 255};
    }
  }
  XDestroyImage(shown);
  return image;
}

}  // namespace lumora
