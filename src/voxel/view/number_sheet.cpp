/*
 * Draws the numbers of a palette into one square texture. Make chooses the grid, WriteNumber
 * centres the digits in their cell, and Stamp merges each glyph into the sheet's alpha.
 */
#include "voxel/view/number_sheet.h"

#include <string>

#include "engine/ui/font.h"

namespace lumora {
namespace {

constexpr int kLargestCell = 256;
constexpr int kLargestSheet = 1024;
// The type size for one, two and three digits, as a share of the cell.
constexpr float kTypeSizes[] = {0.66f, 0.58f, 0.42f};

void Stamp(Image& sheet, const Image& glyph, IVec2 at) {
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x) {
      uint8_t& ink = sheet.At(at.x + x, at.y + y).a;
      // Taking the larger value keeps the ink of a neighbouring digit where two glyph images
      // overlap.
      ink = std::max(ink, glyph.At(x, y).a);
    }
  }
}

void WriteNumber(Image& sheet, int number, Vec2 center, float cell) {
  const Font& font = Font::ForText();
  const std::string digits = std::to_string(number);
  // There are sizes for three digits at most, so a number must not exceed 999.
  const float size = kTypeSizes[digits.size() - 1] * cell;
  const Font::Line line = font.Shape(digits);
  const Vec2 start = center - Vec2(line.width / 2, font.middle()) * size;
  for (const Font::Glyph& glyph : line.glyphs) {
    const Patch patch = font.Rasterise(glyph.index, size, 0);
    Stamp(sheet, patch.image, IVec2(glm::round(start + glyph.offset * size)) + patch.offset);
  }
}

}  // namespace

NumberSheet NumberSheet::Make(int count) {
  int columns = 1;
  while (columns * columns < count) columns *= 2;
  // Columns double until the square holds the count. 5 numbers give 4 columns of 256 pixels; 17
  // give 8 columns, and the cells shrink to 1024 / 8 = 128.
  const int cell = std::min(kLargestCell, kLargestSheet / columns);

  Image sheet(columns * cell, columns * cell, {255, 255, 255, 0});
  for (int i = 0; i < count; ++i) {
    const IVec2 place(i % columns, i / columns);
    WriteNumber(sheet, i + 1, (Vec2(place) + 0.5f) * float(cell), float(cell));
  }
  return {Texture::Make(std::move(sheet), Filter::Mipmapped), columns};
}

}  // namespace lumora
