/*
 * Keeps the framed part of a photo as a rectangle in shares of its sides, and turns it into pixels
 * only when the picture is cut out. Each change of zoom or position ends in CheckBorders.
 */
#include "photos/creation/photo_crop.h"

#include "engine/image/transform.h"

namespace lumora {

void PhotoCrop::SetPhoto(IVec2 size) {
  photo_size_ = size;
  m_currentImageZoom = 1;
  Fit();
}

void PhotoCrop::Zoom(float factor) {
  m_currentImageZoom = std::clamp(m_currentImageZoom * factor, 1.f, m_maxZoom);
  Fit();
}

void PhotoCrop::Pan(Vec2 delta) {
  // The photo follows the finger, so the frame moves the other way over it.
  m_rect.x -= delta.x * m_rect.width;
  m_rect.y -= delta.y * m_rect.height;
  CheckBorders();
}

Image PhotoCrop::Pixelate(const Image& photo, int cells) const {
  // Rounding must neither leave a tiny photo without a pixel nor reach past a large one's edge.
  const IVec2 pixels(photo.width, photo.height);
  const IVec2 size = glm::clamp(IVec2(m_rect.Size() * Vec2(pixels)), IVec2(1), pixels);
  // Uses the size after clamping, so a crop widened to one pixel still starts inside the photo.
  const IVec2 corner = glm::min(IVec2(m_rect.Min() * Vec2(pixels)), pixels - size);
  return ResizeNearest(photo, {corner.x, corner.y, size.x, size.y}, cells, cells);
}

void PhotoCrop::Fit() {
  // A 4000 by 3000 photo at zoom 2 gives shares of 0.375 and 0.5, which are 1500 pixels each way.
  const Vec2 size = std::min(photo_size_.x, photo_size_.y) / photo_size_ / m_currentImageZoom;
  const Vec2 corner = m_rect.Center() - size / 2.f;
  m_rect = {corner.x, corner.y, size.x, size.y};
  CheckBorders();
}

void PhotoCrop::CheckBorders() {
  // Zoom is at least 1, so the width is at most 1 and the upper bound does not fall below zero.
  m_rect.x = std::clamp(m_rect.x, 0.f, 1 - m_rect.width);
  m_rect.y = std::clamp(m_rect.y, 0.f, 1 - m_rect.height);
}

}  // namespace lumora
