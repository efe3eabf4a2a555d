// libpng reports errors by a long jump. The functions that call setjmp therefore own nothing:
// whatever needs a destructor belongs to their callers.

#include <png.h>

#include <stdexcept>

#include "engine/image/formats.h"

namespace lumora {
namespace {

// libpng requires that an error handler does not return; this one lands at the setjmp in Read or
// Write.
[[noreturn]] void Fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void Ignore(png_structp, png_const_charp) {}

struct Reader {
  ~Reader() { png_destroy_read_struct(&png, &info, nullptr); }

  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Ignore);
  // Needs `png`, so it is declared second. If `png` could not be created this is null as well,
  // which is why callers test `info` alone.
  png_infop info = png_create_info_struct(png);
};

struct Writer {
  ~Writer() { png_destroy_write_struct(&png, &info); }

  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Ignore);
  png_infop info = png_create_info_struct(png);
};

// The io pointer is the caller's view of the unread bytes, which shrinks from the front. libpng
// expects exactly `count` bytes, so a short file has to be an error.
void TakeBytes(png_structp png, png_bytep out, size_t count) {
  ByteView& rest = *static_cast<ByteView*>(png_get_io_ptr(png));
  if (count > rest.size()) png_error(png, "cut off");
  std::copy_n(rest.begin(), count, out);
  rest = rest.subspan(count);
}

void AppendBytes(png_structp png, png_bytep data, size_t count) {
  Bytes& file = *static_cast<Bytes*>(png_get_io_ptr(png));
  file.insert(file.end(), data, data + count);
}

// No gamma is applied: a picture's colours are its palette, and must arrive as they were stored.
void ReadPixels(png_structp png, png_infop info, Image& image) {
  // These four steps bring palette, grey, 16-bit and alpha-less files to 8-bit RGBA, the layout of
  // Color32. Opaque alpha is added only where the file has no transparency of its own.
  png_set_expand(png);
  png_set_scale_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  // An interlaced file takes seven passes over the same rows, each filling in more pixels, so the
  // rows must keep their contents between passes.
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  for (int pass = 0; pass < passes; ++pass) {
    for (int row = 0; row < image.height; ++row) png_read_row(png, FileRow(image, row), nullptr);
  }
}

bool Read(const Reader& reader, ByteView& rest, size_t max_pixels, StoredImage& out) {
  if (setjmp(png_jmpbuf(reader.png))) return false;
  png_set_read_fn(reader.png, &rest, TakeBytes);
  png_read_info(reader.png, reader.info);
  const size_t width = png_get_image_width(reader.png, reader.info);
  const size_t height = png_get_image_height(reader.png, reader.info);
  // Tested on the header alone, before the pixels are allocated.
  if (width * height > max_pixels) return false;
  out.image = Image(int(width), int(height));
  ReadPixels(reader.png, reader.info, out.image);
  // Exif data may stand after the pixels, so it is asked for only once the file is read to its
  // end.
  png_read_end(reader.png, reader.info);

  png_uint_32 exif_size = 0;
  png_bytep exif = nullptr;
  if (png_get_eXIf_1(reader.png, reader.info, &exif_size, &exif)) {
    // Copied, because the bytes belong to `info` and go with the reader.
    out.exif.assign(exif, exif + exif_size);
  }
  return true;
}

// Gives up once the file is longer than `max_bytes`.
bool Write(const Writer& writer, const Image& image, Channels channels, Bytes& file,
           size_t max_bytes = SIZE_MAX) {
  if (setjmp(png_jmpbuf(writer.png))) return false;
  // Given no flush function, libpng may use its own, which takes the io pointer for a FILE.
  png_set_write_fn(writer.png, &file, AppendBytes, [](png_structp) {});
  png_set_IHDR(writer.png, writer.info, image.width, image.height, 8,
               channels == Channels::Rgba ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(writer.png, writer.info);
  // Rows still have four bytes a pixel; this drops the fourth. It must follow the header.
  if (channels == Channels::Rgb) png_set_filler(writer.png, 0, PNG_FILLER_AFTER);
  for (int row = 0; row < image.height; ++row) {
    png_write_row(writer.png, FileRow(image, row));
    if (file.size() > max_bytes) return false;
  }
  png_write_end(writer.png, nullptr);
  // Compressed bytes arrive in bursts, some only at the end, so the check within the loop is not
  // enough.
  return file.size() <= max_bytes;
}

}  // namespace

std::optional<StoredImage> ReadPng(ByteView file, const DecodeOptions& options) {
  const Reader reader;
  StoredImage stored;
  if (!reader.info || !Read(reader, file, options.max_pixels, stored)) return std::nullopt;
  return stored;
}

Bytes EncodePng(const Image& image, Channels channels) {
  const Writer writer;
  Bytes file;
  if (!writer.info || !Write(writer, image, channels, file)) {
    throw std::runtime_error("The image cannot be written as PNG");
  }
  return file;
}

// Compresses for real, but stops soon after the limit is passed. A failure to write also counts as
// not fitting.
bool FitsAsPng(const Image& image, Channels channels, size_t max_bytes) {
  const Writer writer;
  Bytes file;
  return writer.info && Write(writer, image, channels, file, max_bytes);
}

}  // namespace lumora
