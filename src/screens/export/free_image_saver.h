#pragma once

#include "engine/core/event.h"
#include "engine/render/camera.h"
#include "screens/tiles/picture_view.h"

namespace lumora {

// Turns a saved work into a finished image without touching the screen.
class FreeImageSaver : public Component {
 public:
  // Answers once with a JPEG of 800 x 800 pixels, also when the work's picture cannot be had.
  void GetFilteredImage(std::shared_ptr<ISavedWorkData> swd, Callback<const Bytes&> handler,
                        bool antialiasing);

  // What `cam` sees, as a square of `maxSize` pixels. Despite the name the bytes are a JPEG.
  static Bytes MakePngFromOurVirtualThingy(int maxSize, const Camera& cam, bool antialising);

  // Holds the camera and the view. It is active only for the moment of an export, so that it never
  // shows on the screen.
  Ref<Node> m_canvas;
  Ref<Camera> m_freeImageCamera;
  Ref<PictureView> m_view;

 private:
  Bytes Compose(const ISavedWorkData& work, TexturePtr picture, bool antialiasing);
};

}  // namespace lumora
