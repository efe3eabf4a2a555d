#pragma once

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
  // While the disk fails, progress may well be lost.
  void SetDiskSound(bool sound);
  bool is_disk_sound() const { return is_disk_sound_; }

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
  bool is_disk_sound_ = true;
  Session session_;
};

}  // namespace lumora
