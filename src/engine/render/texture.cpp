/*
 * Keeps an image in memory beside its GL copy and puts every upload off until Bind. Edits to the
 * pixels change the image at once and widen a single box of changed texels, while a new image,
 * filter or channel order asks for new storage. Bind then sends the whole image, only the box, or
 * nothing. Changes to pixels or filter also take a new revision, by which a renderer can tell that
 * the texture looks different.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include "engine/core/run_store.h"

namespace lumora {
namespace {

// From GL_EXT_texture_format_BGRA8888.
constexpr GLenum kBgra = 0x80E1;

struct WhiteTexture {
  TexturePtr texture = Texture::Make(Image(1, 1, kWhite.To32()));
};

void SetSampling(Filter filter, Wrap wrap) {
  const GLint magnify = filter == Filter::Point ? GL_NEAREST : GL_LINEAR;
  const GLint edge = wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
  // Only minification can use mipmaps in GL, so a mipmapped texture is magnified with plain linear
  // filtering.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  filter == Filter::Mipmapped ? GL_LINEAR_MIPMAP_LINEAR : magnify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, edge);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, edge);
}

}  // namespace

TexturePtr Texture::Make(Image image, Filter filter, Wrap wrap) {
  return std::make_shared<Texture>(std::move(image), filter, wrap);
}

TexturePtr Texture::Decode(ByteView file, Filter filter, const DecodeOptions& options) {
  std::optional<Image> image = DecodeImage(file, options);
  return image ? Make(std::move(*image), filter) : nullptr;
}

const TexturePtr& Texture::White() { return PerRun<WhiteTexture>().texture; }

Texture::Texture(Image image, Filter filter, Wrap wrap)
    : image_(std::move(image)), filter_(filter), wrap_(wrap) {}

void Texture::SetPixel(int x, int y, Color32 color) {
  image_.At(x, y) = color;
  MarkChanged(x, y, 1, 1);
}

void Texture::SetPixels(int x, int y, const Image& block) {
  // An empty block has no first pixel to take the address of, and should not cost a new revision.
  if (block.pixels.empty()) return;
  for (int row = 0; row < block.height; ++row) {
    std::copy_n(&block.pixels[size_t(row) * block.width], block.width, &image_.At(x, y + row));
  }
  MarkChanged(x, y, block.width, block.height);
}

void Texture::SetImage(Image image) {
  image_ = std::move(image);
  // A changed box cannot carry a new size. A box left from the old image does no harm, as Bind
  // looks at this flag first and then clears both.
  needs_storage_ = true;
  revision_ = NextRevision();
}

void Texture::SetFilter(Filter filter) {
  if (filter == filter_) return;
  filter_ = filter;
  needs_storage_ = true;
  revision_ = NextRevision();
}

void Texture::KeepInWindowOrder(bool keep) {
  window_order_ = keep && HasExtension("GL_EXT_texture_format_BGRA8888");
  needs_storage_ = true;
}

unsigned Texture::Bind() {
  glBindTexture(GL_TEXTURE_2D, gl_.Name());
  if (needs_storage_) {
    SetSampling(filter_, wrap_);
    // Pixels from here come in the order red first.
    const bool blue_first = window_order_ && image_.pixels.empty();
    glTexImage2D(GL_TEXTURE_2D, 0, blue_first ? kBgra : GL_RGBA8, width(), height(), 0,
                 blue_first ? kBgra : GL_RGBA, GL_UNSIGNED_BYTE,
                 image_.pixels.empty() ? nullptr : image_.pixels.data());
  } else if (changed_left_ < changed_right_) {
    // Rows of the box lie a full image width apart in memory. The setting belongs to the context,
    // so it goes back to 0 before other uploads.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, width());
    glTexSubImage2D(GL_TEXTURE_2D, 0, changed_left_, changed_bottom_,
                    changed_right_ - changed_left_, changed_top_ - changed_bottom_, GL_RGBA,
                    GL_UNSIGNED_BYTE, &image_.At(changed_left_, changed_bottom_));
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  } else {
    return gl_.Name();
  }
  if (filter_ == Filter::Mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
  needs_storage_ = false;
  // Equal left and right edges are enough to empty the box; the stale bottom and top are
  // overwritten by the next MarkChanged.
  changed_left_ = changed_right_ = 0;
  return gl_.Name();
}

void Texture::MarkChanged(int x, int y, int width, int height) {
  // Changing (2, 3) and then (5, 1) gives a box from (2, 1) to (6, 4), right and top exclusive: 12
  // texels are sent for two changed.
  const bool first = changed_left_ >= changed_right_;
  changed_left_ = first ? x : std::min(changed_left_, x);
  changed_bottom_ = first ? y : std::min(changed_bottom_, y);
  changed_right_ = first ? x + width : std::max(changed_right_, x + width);
  changed_top_ = first ? y + height : std::max(changed_top_, y + height);
  revision_ = NextRevision();
}

}  // namespace lumora
