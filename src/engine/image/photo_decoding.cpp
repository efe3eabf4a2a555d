/*
 * Decodes a photo's bytes under a fixed pixel limit and flattens it over white, and cuts square
 * thumbnails from decoded photos.
 */
#include "engine/image/photo_decoding.h"

#include "engine/image/codecs.h"
#include "engine/image/transform.h"

namespace lumora::PhotoFiles {
namespace {

// Room for what a phone's camera takes.
constexpr size_t kMostPixels = size_t{8192} * 8192;

}  // namespace

std::optional<Image> Decode(ByteView file, int thumbnail_side) {
  std::optional<Image> image = DecodeImage(file, {kMostPixels, thumbnail_side});
  if (image) image = OverWhite(std::move(*image));
  return image;
}

Image Thumbnail(const Image& photo, int side) {
  Image square = CentreSquare(photo);
  // A square no wider than `side` is returned unscaled, not enlarged.
  return square.width > side ? ResizeArea(square, side, side) : square;
}

}  // namespace lumora::PhotoFiles
