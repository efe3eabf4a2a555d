#pragma once

#include <cstdint>
#include <memory>

#include "engine/image/codecs.h"
#include "engine/render/gl.h"

namespace lumora {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

enum class Filter { Point, Bilinear, Mipmapped };
enum class Wrap { Clamp, Repeat };

// An image that can be drawn. Changed texels reach the GPU when it is next drawn, and only those.
class Texture {
 public:
  static TexturePtr Make(Image image, Filter filter = Filter::Point, Wrap wrap = Wrap::Clamp);
  // Nothing when the file does not decode.
  static TexturePtr Decode(ByteView file, Filter filter = Filter::Point,
                           const DecodeOptions& options = {});
  // One opaque white texel.
  static const TexturePtr& White();

  Texture(Image image, Filter filter, Wrap wrap);

  int width() const { return image_.width; }
  int height() const { return image_.height; }
  // The texture of a RenderTarget has a size but no pixels here.
  const Image& image() const { return image_; }
  Color32 GetPixel(int x, int y) const { return image_.At(x, y); }

  void SetPixel(int x, int y, Color32 color);
  // Copies `block` in with its lower left corner at (x, y).
  void SetPixels(int x, int y, const Image& block);
  // Replaces all texels, and the size with them.
  void SetImage(Image image);
  void SetFilter(Filter filter);
  // For a texture without pixels here that is only copied to and from the window: keeps its texels
  // blue first, as windows commonly do, where the driver can. A software renderer copies between
  // images of one order by copying memory, and converts every texel between two orders.
  void KeepInWindowOrder(bool keep = true);
  bool kept_in_window_order() const { return window_order_; }

  // --- The renderer's side ---
  uint64_t revision() const { return revision_; }
  void MarkRedrawn() { revision_ = NextRevision(); }
  // Binds it to the active texture unit, up to date, and gives its GL name.
  unsigned Bind();

 private:
  void MarkChanged(int x, int y, int width, int height);

  Image image_;
  Filter filter_;
  Wrap wrap_;
  uint64_t revision_ = NextRevision();

  GlObject gl_{GlKind::Texture};
  bool needs_storage_ = true;
  bool window_order_ = false;
  // The box of the texels changed since the last upload; empty while left >= right.
  int changed_left_ = 0, changed_bottom_ = 0, changed_right_ = 0, changed_top_ = 0;
};

}  // namespace lumora
