#pragma once

#include <map>
#include <string>

#include "engine/core/failure.h"
#include "engine/core/ref.h"

namespace lumora {

class ColorsPanel;

// Knows what must hold whatever the player does, also across restarts.
class Watchdog {
 public:
  // Throws, saying what no longer holds.
  void Check();
  // Draws the frame as the game's window does, only where it changed, and now and then compares
  // what the window then shows with the whole frame; Check throws on the first pixel that differs.
  void DrawFrame();
  // While the disk fails, progress may well be lost.
  void SetDiskSound(bool sound);
  bool is_disk_sound() const { return is_disk_sound_; }
  // While the disk is full, saves wait, and the pictures left meanwhile are remembered.
  void SetDiskFull(bool full);
  // Once the disk has room again and the game has been minimised, the cells and balances in play
  // must be what a restart gives.
  void CheckKept() const;

 private:
  // A picture as it was last seen.
  struct Session {
    Ref<ColorsPanel> palette;
    std::string picture;
    int coloured = 0;
  };

  void CheckLeftPicture();
  void CheckOpenPicture();

  int failures_ = FailureCount();
  int frames_drawn_ = 0;
  std::string misdrawn_;
  bool is_disk_sound_ = true;
  bool is_disk_full_ = false;
  Session session_;
  // The pictures left while the disk was full, with their cells then.
  std::map<std::string, int> left_on_full_disk_;
};

}  // namespace lumora
