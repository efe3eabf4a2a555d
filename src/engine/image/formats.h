#pragma once

// What the readers of the single formats hand to DecodeImage.

#include "engine/image/codecs.h"

namespace lumora {

static_assert(sizeof(Color32) == 4, "the codecs read and write pixels in place");

// The pixels as the file stores them, before they are turned upright.
struct StoredImage {
  Image image;
  Bytes exif;  // From its TIFF header on; empty when the file has none.
};

inline constexpr std::string_view kExifSignature{"Exif\0\0", 6};

std::optional<StoredImage> ReadPng(ByteView file, const DecodeOptions& options);
std::optional<StoredImage> ReadJpeg(ByteView file, const DecodeOptions& options);

// Files count their rows from the top. The C libraries ask for mutable rows even to read them.
inline uint8_t* FileRow(const Image& image, size_t row) {
  const Color32* first = &image.pixels[(image.height - 1 - row) * image.width];
  return reinterpret_cast<uint8_t*>(const_cast<Color32*>(first));
}

}  // namespace lumora
