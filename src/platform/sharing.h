#pragma once

#include <string>

#include "engine/core/event.h"

// The two ways by which a picture leaves the game.
namespace lumora {

class GallerySaver {
 public:
  virtual ~GallerySaver() = default;

  // Copies that file into an album of the device's gallery, and tells `done` whether it could.
  virtual void Save(const std::string& path, const std::string& album, const std::string& file_name,
                    Callback<bool> done) = 0;
};

struct SharedContent {
  std::string file;
  std::string subject;
  std::string text;
};

// The device's share sheet. It never reports back.
class Sharing {
 public:
  virtual ~Sharing() = default;

  virtual void Share(const SharedContent& content) = 0;
};

}  // namespace lumora
