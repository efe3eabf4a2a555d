#pragma once

#include "screens/export/free_image_saver.h"

namespace lumora {

// Takes the snapshots that stand for a 3D work in tiles, in the win popup and in the gallery.
class CamShot : public Component {
 public:
  Bytes TakeHiResShot() const {
    return FreeImageSaver::MakePngFromOurVirtualThingy(kSide, *cam, /*antialising=*/true);
  }

  Ref<Camera> cam;

 private:
  static constexpr int kSide = 400;
};

}  // namespace lumora
