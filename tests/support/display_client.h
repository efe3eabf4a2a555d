#pragma once

#include "engine/core/math.h"
#include "engine/image/image.h"

namespace lumora {

// Another client of the game's X display, which does to the game's window what a window manager
// or the player would. Each call returns once the display has done it and the game can hear of
// it.
class DisplayClient {
 public:
  // Attaches to the window of the current OpenGL context.
  DisplayClient();
  DisplayClient(const DisplayClient&) = delete;
  ~DisplayClient();

  void Resize(IVec2 size);
  // Puts the window's top left corner there on the screen.
  void Move(IVec2 corner);
  // Lays a window of its own over the game's window, or takes it away.
  void Cover(bool covered);
  // What a minimise and a restore come to on a display without a window manager.
  void Hide(bool hidden);
  // Moves the pointer into the game's window, or out of it.
  void Point(bool inside);
  // Gives the game's window the keyboard, or takes it away.
  void Focus(bool focused);
  // Sends the press and the release of that key (an X key name, such as "Escape") to the game's
  // window, whether it is shown or not.
  void PressKey(const char* name);
  // What the display shows in the game's window, once it has done what the game asked.
  Image Shown() const;

 private:
  // Maps or unmaps one of the display's windows.
  void Show(unsigned long window, bool shown);
  void Sync() const;

  struct Connection;
  Connection* x_;
};

}  // namespace lumora
