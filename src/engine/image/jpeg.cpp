// libjpeg's errors are left by a long jump. The functions that call setjmp therefore own nothing:
// whatever needs a destructor belongs to their callers.

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

// These need <cstdio> before them.
#include <jerror.h>
#include <jpeglib.h>

#include "engine/image/formats.h"

namespace lumora {
namespace {

constexpr int kExifMarker = JPEG_APP0 + 1;

// Replaces libjpeg's default error exit, which ends the process, with a jump to the latest setjmp
// on `exit`. Deriving from the library's struct lets Fail get from the codec's `err` back to the
// jump buffer.
struct ErrorTrap : jpeg_error_mgr {
  ErrorTrap() {
    // This fills in every handler, so the two replacements must follow it.
    jpeg_std_error(this);
    error_exit = Fail;
    emit_message = FailOnLostPixels;
  }

  [[noreturn]] static void Fail(j_common_ptr codec) {
    std::longjmp(static_cast<ErrorTrap*>(codec->err)->exit, 1);
  }

  // The library only warns about these and paints the rest grey. Its other warnings are about
  // quirks that real cameras have.
  static void FailOnLostPixels(j_common_ptr codec, int /*level*/) {
    // Trace messages and other warnings come through here too, and are dropped.
    switch (codec->err->msg_code) {
      case JWRN_JPEG_EOF:
      case JWRN_HIT_MARKER:
      case JWRN_HUFF_BAD_CODE:
      case JWRN_MUST_RESYNC: Fail(codec);
    }
  }

  std::jmp_buf exit;
};

struct Reader {
  ~Reader() { jpeg_destroy_decompress(&codec); }

  ErrorTrap trap;
  // `err` must be set before the codec is created, since creating it can already fail. The
  // remaining fields start at zero, so destroying a codec that was not created does nothing.
  jpeg_decompress_struct codec{.err = &trap};
};

struct Writer {
  ~Writer() {
    jpeg_destroy_compress(&codec);
    // jpeg_mem_dest allocates with malloc and leaves the release to its caller.
    std::free(buffer);
  }

  ErrorTrap trap;
  jpeg_compress_struct codec{.err = &trap};
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
};

// The view points into the codec's memory and ends with it. The signature test passes over other
// data kept under the same marker, such as XMP.
ByteView FindExif(const jpeg_decompress_struct& codec) {
  for (jpeg_saved_marker_ptr marker = codec.marker_list; marker; marker = marker->next) {
    const ByteView data(marker->data, marker->data_length);
    if (AsText(data).starts_with(kExifSignature)) return data.subspan(kExifSignature.size());
  }
  return {};
}

// The largest of 8, 4, 2 and 1 that keeps the shorter side at least `thumbnail_side`. For 1600 by
// 1200 and 256, 1200 / 8 = 150 is too short and 1200 / 4 = 300 will do, so it returns 4.
unsigned Reduction(const jpeg_decompress_struct& codec, int thumbnail_side) {
  if (thumbnail_side <= 0) return 1;
  const unsigned side = std::min(codec.image_width, codec.image_height);
  unsigned reduction = 8;
  while (reduction > 1 && side / reduction < unsigned(thumbnail_side)) reduction /= 2;
  return reduction;
}

// Files with an Adobe marker store the light that each ink leaves, the others the ink itself.
void InksToRgb(Image& image, bool stores_light) {
  const auto light = [&](uint8_t value) { return stores_light ? value : 255 - value; };
  for (Color32& pixel : image.pixels) {
    // Alpha holds the black ink here. Light of 200 under black light of 128 gives 200 * 128 / 255
    // = 100.
    const auto mix = [&](uint8_t ink) { return uint8_t(light(ink) * light(pixel.a) / 255); };
    pixel = {mix(pixel.r), mix(pixel.g), mix(pixel.b), 255};
  }
}

bool Read(Reader& reader, const ByteView& file, const DecodeOptions& options, StoredImage& out) {
  if (setjmp(reader.trap.exit)) return false;
  jpeg_decompress_struct& codec = reader.codec;
  jpeg_create_decompress(&codec);
  jpeg_mem_src(&codec, file.data(), file.size());
  // Must precede the header, or libjpeg skips the marker's data. The limit is the longest a
  // segment can be.
  jpeg_save_markers(&codec, kExifMarker, 0xFFFF);
  jpeg_read_header(&codec, TRUE);
  // Tests the full size, even for a reduced decode, before any pixels are allocated.
  if (size_t{codec.image_width} * codec.image_height > options.max_pixels) return false;
  const ByteView exif = FindExif(codec);
  out.exif.assign(exif.begin(), exif.end());

  // libjpeg does not convert CMYK to RGB, so the four inks are read into the four channels and
  // mixed afterwards.
  if (codec.out_color_space != JCS_CMYK) codec.out_color_space = JCS_EXT_RGBA;
  codec.scale_denom = Reduction(codec, options.thumbnail_side);
  // Works out the output size from the scale, so the image can be allocated only after it.
  jpeg_start_decompress(&codec);
  out.image = Image(int(codec.output_width), int(codec.output_height));
  while (codec.output_scanline < codec.output_height) {
    JSAMPROW row = FileRow(out.image, codec.output_scanline);
    jpeg_read_scanlines(&codec, &row, 1);
  }
  if (codec.out_color_space == JCS_CMYK) InksToRgb(out.image, codec.saw_Adobe_marker);
  return true;
}

bool Write(Writer& writer, const Image& image, int quality) {
  if (setjmp(writer.trap.exit)) return false;
  jpeg_compress_struct& codec = writer.codec;
  jpeg_create_compress(&codec);
  jpeg_mem_dest(&codec, &writer.buffer, &writer.size);
  codec.image_width = image.width;
  codec.image_height = image.height;
  codec.input_components = 4;
  // The fourth byte is skipped: alpha is lost, not blended.
  codec.in_color_space = JCS_EXT_RGBX;
  // The defaults depend on the input colour space, and would overwrite the quality and sampling
  // set below.
  jpeg_set_defaults(&codec);
  jpeg_set_quality(&codec, quality, TRUE);
  // Colour at full resolution, or it bleeds across the hard edges of pixel art.
  codec.comp_info[0].h_samp_factor = codec.comp_info[0].v_samp_factor = 1;
  jpeg_start_compress(&codec, TRUE);
  while (codec.next_scanline < codec.image_height) {
    JSAMPROW row = FileRow(image, codec.next_scanline);
    jpeg_write_scanlines(&codec, &row, 1);
  }
  // Flushes the last bytes and settles `buffer` and `size`, which are not final before this.
  jpeg_finish_compress(&codec);
  return true;
}

}  // namespace

std::optional<StoredImage> ReadJpeg(ByteView file, const DecodeOptions& options) {
  Reader reader;
  StoredImage stored;
  if (!Read(reader, file, options, stored)) return std::nullopt;
  return stored;
}

Bytes EncodeJpeg(const Image& image, int quality) {
  Writer writer;
  if (!Write(writer, image, quality)) {
    throw std::runtime_error("The image cannot be written as JPEG");
  }
  return Bytes(writer.buffer, writer.buffer + writer.size);
}

}  // namespace lumora
