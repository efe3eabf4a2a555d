#pragma once

#include "engine/render/texture.h"

namespace lumora {

// Far more than anyone would colour; a larger picture is taken for a damaged one.
inline constexpr size_t kMaxPictureCells = 65'536;

// The texture of a 2D picture, a texel for each cell; null when the file is unreadable or too
// large.
inline TexturePtr DecodePicture(ByteView file) {
  return Texture::Decode(file, Filter::Point, {.max_pixels = kMaxPictureCells});
}

}  // namespace lumora
