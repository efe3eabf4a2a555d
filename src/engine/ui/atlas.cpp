/*
 * Packs patches into one texture, left to right along a shelf and then on a new shelf above, and
 * keeps their places by key. Find calls Insert for a key it does not know. When the texture is
 * full, Reset empties it and raises the generation, which tells holders of entries to ask again.
 */
#include "engine/ui/atlas.h"

#include "engine/core/run_store.h"

namespace lumora {
namespace {

constexpr int kLargestSide = 2048;
constexpr int kSolidSide = 4;
constexpr int kGap = 1;

}  // namespace

Atlas& Atlas::Get() { return PerRun<Atlas>(); }

Rect Atlas::SolidUv() const {
  // The centre of the white block, with no extent, so that bilinear filtering reads nothing but
  // white.
  const float middle = kSolidSide / 2.f / float(texture_->width());
  return {middle, middle, 0, 0};
}

Atlas::Entry Atlas::Insert(uint64_t key, const Patch& patch) {
  const IVec2 size{patch.image.width, patch.image.height};
  // A patch above 512 pixels a side gets an empty entry, which also keeps Find from making it
  // again.
  if (std::max(size.x, size.y) > kLargestSide / 4) return entries_[key] = {};

  if (next_.x + size.x + kGap > texture_->width()) {
    next_ = {kGap, next_.y + std::exchange(shelf_height_, 0) + kGap};
  }
  // When it is full it starts over; what is still on screen comes back when it is next drawn.
  if (next_.y + size.y + kGap > texture_->height()) Reset(kLargestSide);

  texture_->SetPixels(next_.x, next_.y, patch.image);
  const float side = float(texture_->width());
  const Entry entry{Rect::Between(Vec2(next_) / side, Vec2(next_ + size) / side),
                    Rect::Between(patch.offset, patch.offset + size)};
  next_.x += size.x + kGap;
  shelf_height_ = std::max(shelf_height_, size.y);
  return entries_[key] = entry;
}

void Atlas::Reset(int side) {
  ++generation_;
  entries_.clear();
  // White even where transparent, so that filtering at a glyph's edge blends alpha and not colour.
  texture_->SetImage(Image(side, side, {255, 255, 255, 0}));
  texture_->SetPixels(0, 0, Image(kSolidSide, kSolidSide, kWhite.To32()));
  next_ = {kSolidSide + kGap, kGap};
  shelf_height_ = kSolidSide;
}

Mat4 PixelMatrix(const DrawContext& context) {
  Mat4 matrix = context.matrix;
  matrix[0] /= context.pixels_per_unit;
  matrix[1] /= context.pixels_per_unit;
  if (std::abs(matrix[0].x - 1) < 1e-4f && std::abs(matrix[1].y - 1) < 1e-4f) {
    // Slightly more than a half, so that positions near .5 round the same way despite float noise:
    // 10.4995 and 10.5 both give 11.
    matrix[3] = glm::floor(matrix[3] + Vec4(0.501f, 0.501f, 0, 0));
  }
  return matrix;
}

}  // namespace lumora
