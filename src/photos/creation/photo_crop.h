#pragma once

#include "engine/core/math.h"
#include "engine/image/image.h"

namespace lumora {

// The square of a photo that the player has framed, which never leaves the photo.
class PhotoCrop {
 public:
  // For a photo of that many pixels. Zooms all the way out, about the centre that the frame had on
  // the photo before.
  void SetPhoto(IVec2 size);
  void Zoom(float factor);
  // Moves the photo under the frame, by these shares of the frame's side.
  void Pan(Vec2 delta);

  // In shares of the photo's width and height, from its bottom left corner.
  const Rect& rect() const { return m_rect; }
  // What is framed of the photo, as `cells` by `cells` pixels.
  Image Pixelate(const Image& photo, int cells) const;

 private:
  static constexpr float m_maxZoom = 5;

  void Fit();
  void CheckBorders();

  Vec2 photo_size_{1};
  Rect m_rect{0, 0, 1, 1};
  float m_currentImageZoom = 1;
};

}  // namespace lumora
