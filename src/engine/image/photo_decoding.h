#pragma once

#include <optional>

#include "engine/core/bytes.h"
#include "engine/image/image.h"

// What a photo file's bytes show, apart from where the file comes from.
namespace lumora::PhotoFiles {

// Upright, with transparent areas white. A damaged or absurdly large file gives nothing. When
// `thumbnail_side` is above 0, a JPEG may be decoded at a reduced size no shorter than that.
std::optional<Image> Decode(ByteView file, int thumbnail_side = 0);

// The photo's middle square, at most `side` pixels wide.
Image Thumbnail(const Image& photo, int side);

}  // namespace lumora::PhotoFiles
