#include <cstdlib>

#include "engine/image/photo_decoding.h"
#include "photos/creation/photo_crop.h"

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
    // The square that the player frames, zoomed and panned as the last bytes say, a little past
    // the limits too, as the creation pixelates it.
    const auto share = [&](size_t from_end) {
      return size >= 3 ? float(data[size - from_end]) / 255 : 0.5f;
    };
    PhotoCrop crop;
    crop.SetPhoto({photo->width, photo->height});
    crop.Zoom(0.5f + 5 * share(3));
    const Rect& rect = crop.rect();
    const Vec2 corner = (Vec2(share(2), share(1)) * 1.5f - 0.25f) * (1.f - rect.Size());
    crop.Pan((rect.Min() - corner) / rect.Size());
    if (rect.Min().x < 0 || rect.Min().y < 0 || rect.Max().x > 1 || rect.Max().y > 1) std::abort();
    const Image cells = crop.Pixelate(*photo, 32);
    if (cells.width != 32 || cells.height != 32) std::abort();
  }
  return 0;
}

}  // namespace lumora
