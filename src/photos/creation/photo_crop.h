#pragma once

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace lumora {

// A photo and the square of it that the player has framed, which never leaves the photo.
class PhotoCrop {
 public:
  // Zooms all the way out, about the centre that the frame had on the photo before.
  void SetPhoto(TexturePtr photo);
  void Zoom(float factor);
  // Moves the photo under the frame, by these shares of the frame's side.
  void Pan(Vec2 delta);

  // In shares of the photo's width and height, from its bottom left corner.
  const Rect& rect() const { return m_rect; }
  // What is framed, as `cells` by `cells` pixels.
  Image Pixelate(int cells) const;

 private:
  static constexpr float m_maxZoom = 5;

  Vec2 PhotoSize() const { return {m_fullTexture->width(), m_fullTexture->height()}; }
  void Fit();
  void CheckBorders();

  TexturePtr m_fullTexture;
  Rect m_rect{0, 0, 1, 1};
  float m_currentImageZoom = 1;
};

}  // namespace lumora
