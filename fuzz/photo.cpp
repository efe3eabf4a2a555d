#include <cstdlib>

#include "engine/image/transform.h"
#include "platform/photo_decoding.h"

namespace lumora {

// A player's photo as the gallery picker, its thumbnails and the framing of a new picture read it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const ByteView file(data, size);
  const int side = 1 + int(size % 97);
  for (const int thumbnail_side : {0, side}) {
    const std::optional<Image> photo = PhotoFiles::Decode(file, thumbnail_side);
    if (!photo) continue;
    if (photo->width < 1 || photo->height < 1 ||
        photo->pixels.size() != size_t(photo->width) * size_t(photo->height)) {
      std::abort();
    }
    for (const Color32& pixel : photo->pixels) {
      if (pixel.a != 255) std::abort();
    }
    const Image thumbnail = PhotoFiles::Thumbnail(*photo, side);
    if (thumbnail.width != thumbnail.height || thumbnail.width > side) std::abort();
    // The framed square, as the creation pixelates it.
    const int square = std::min(photo->width, photo->height);
    const Image cells = ResizeNearest(
        *photo, {(photo->width - square) / 2, (photo->height - square) / 2, square, square}, 32,
        32);
    if (cells.width != 32 || cells.height != 32) std::abort();
  }
  return 0;
}

}  // namespace lumora
