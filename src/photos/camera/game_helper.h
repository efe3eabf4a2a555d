#pragma once

#include "engine/image/transform.h"

namespace lumora::GameHelper {

inline Image Rotate(const Image& originalTexture, bool clockwise) {
  return Rotate90(originalTexture, clockwise ? 1 : -1);
}

// `ratio` is the new width over the new height; `quality` scales both.
inline void CamScaleTexture(Image& texture, int height, float ratio, float quality) {
  texture =
      ResizeNearest(texture, int(float(height) * ratio * quality), int(float(height) * quality));
}

}  // namespace lumora::GameHelper
