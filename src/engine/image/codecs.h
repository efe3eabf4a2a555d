#pragma once

#include <optional>

#include "engine/core/bytes.h"
#include "engine/image/image.h"

namespace lumora {

enum class Channels { Rgb, Rgba };

struct DecodeOptions {
  // An image that declares more pixels than this is refused before anything is allocated for it.
  size_t max_pixels = size_t{4096} * 4096;
  // When above 0, a JPEG may be decoded at a reduced size whose shorter side is at least this.
  int thumbnail_side = 0;
};

// Reads a PNG or JPEG file of any colour type, upright by its EXIF orientation. A damaged, cut-off
// or oversized file gives nothing.
std::optional<Image> DecodeImage(ByteView file, const DecodeOptions& options = {});

// Both throw for an image without pixels. Where the file has no alpha, it is simply left out.
Bytes EncodePng(const Image& image, Channels channels = Channels::Rgba);
Bytes EncodeJpeg(const Image& image, int quality);

// Whether EncodePng would give at most that many bytes. It encodes no more than it takes to know.
bool FitsAsPng(const Image& image, Channels channels, size_t max_bytes);

}  // namespace lumora
