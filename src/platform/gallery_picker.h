#pragma once

#include <string>

#include "engine/core/event.h"

namespace lumora {

// The device's own way of letting the player choose an image.
class GalleryPicker {
 public:
  virtual ~GalleryPicker() = default;

  // Answers once, with the path of the file, or with an empty one when none was chosen.
  virtual void PickImage(const std::string& title, Callback<const std::string&> answer) = 0;
};

}  // namespace lumora
