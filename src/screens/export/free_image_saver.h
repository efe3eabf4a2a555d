#pragma once

#include "engine/core/bytes.h"
#include "engine/render/camera.h"

namespace lumora {

// Turns a saved work into a finished image without touching the screen.
class FreeImageSaver : public Component {
 public:
  // What `cam` sees, as a square of `maxSize` pixels. Despite the name the bytes are a JPEG.
  static Bytes MakePngFromOurVirtualThingy(int maxSize, const Camera& cam, bool antialising);
};

}  // namespace lumora
