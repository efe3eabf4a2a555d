#pragma once

#include <unordered_map>

#include "engine/render/drawable.h"

namespace lumora {

// A white image whose alpha is a glyph or the corner of a shape.
struct Patch {
  Image image;
  // Where its lower left corner lies from the point it is drawn at, in pixels.
  IVec2 offset{0};
};

// One texture for all glyphs and shapes, each rasterised at the size it has on screen. With them
// in one place, most of a screen is a single batch.
class Atlas {
 public:
  struct Entry {
    Rect uv;
    // In pixels from the point it is drawn at.
    Rect box;
  };

  static Atlas& Get();

  Atlas() { Reset(1024); }

  Texture* texture() const { return texture_.get(); }
  // Texture coordinates that give plain white.
  Rect SolidUv() const;

  // Changes when the atlas starts over, which voids every entry it gave before.
  int generation() const { return generation_; }

  template <class MakePatch>
  Entry Find(uint64_t key, MakePatch&& make_patch) {
    const auto known = entries_.find(key);
    return known != entries_.end() ? known->second : Insert(key, make_patch());
  }

 private:
  Entry Insert(uint64_t key, const Patch& patch);
  void Reset(int side);

  TexturePtr texture_ = Texture::Make({}, Filter::Bilinear);
  std::unordered_map<uint64_t, Entry> entries_;
  IVec2 next_{0};
  int shelf_height_ = 0;
  int generation_ = 0;
};

// The matrix for geometry measured in pixels. While the node is neither scaled nor turned, whole
// numbers fall on whole window pixels, which keeps edges and glyphs crisp.
Mat4 PixelMatrix(const DrawContext& context);

}  // namespace lumora
