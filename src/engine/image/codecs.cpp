/*
 * Picks a decoder by the first two bytes of the file, then turns the decoded picture upright by
 * the orientation in its EXIF block. Whatever does not start like a JPEG goes to the PNG reader. A
 * missing or unusable EXIF block counts as upright and does not fail the decoding.
 */
#include "engine/image/codecs.h"

#include <libexif/exif-data.h>

#include <memory>
#include <string>

#include "engine/image/formats.h"
#include "engine/image/transform.h"

namespace lumora {
namespace {

constexpr int kUpright = 1;

int ReadOrientation(ByteView exif) {
  if (exif.empty()) return kUpright;
  // libexif looks for the signature ahead of the data, so it is put in front of the stored block.
  const std::string block = std::string(kExifSignature).append(AsText(exif));
  const std::unique_ptr<ExifData, decltype(&exif_data_unref)> data(
      exif_data_new_from_data(AsBytes(block).data(), block.size()), exif_data_unref);
  if (!data) return kUpright;
  const ExifEntry* entry = exif_content_get_entry(data->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
  // exif_get_short reads two bytes, so an entry that is shorter or of another type is not read.
  if (!entry || entry->format != EXIF_FORMAT_SHORT || entry->size < 2) return kUpright;
  return exif_get_short(entry->data, exif_data_get_byte_order(data.get()));
}

// Values outside 2 to 8 leave the image as it is.
Image TurnUpright(Image image, int orientation) {
  switch (orientation) {
    case 2: return Mirror(image);
    case 3: return Rotate90(image, 2);
    case 4: return Mirror(Rotate90(image, 2));
    case 5: return Mirror(Rotate90(image, 1));
    case 6: return Rotate90(image, 1);
    case 7: return Mirror(Rotate90(image, 3));
    case 8: return Rotate90(image, 3);
    default: return image;
  }
}

}  // namespace

std::optional<Image> DecodeImage(ByteView file, const DecodeOptions& options) {
  const bool is_jpeg = AsText(file).starts_with("\xFF\xD8");
  std::optional<StoredImage> stored = is_jpeg ? ReadJpeg(file, options) : ReadPng(file, options);
  if (!stored) return std::nullopt;
  return TurnUpright(std::move(stored->image), ReadOrientation(stored->exif));
}

}  // namespace lumora
