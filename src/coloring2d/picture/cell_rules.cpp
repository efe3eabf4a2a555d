/*
 * Works out from the images alone which cells are open at the start and which ones the two
 * boosters reach. The images passed in are left as they are; the caller paints the cells of the
 * returned step.
 */
#include "coloring2d/picture/cell_rules.h"

#include <utility>

#include "engine/core/math.h"

namespace lumora {
namespace {

constexpr int kFillRadius = 3;
// Each side is 2 * 3 + 1 = 7 and the ones make 37 cells. The offsets -3 to 3 are shifted by the
// radius to index it.
constexpr int m_FillMatrix[7][7] = {
    {0, 0, 1, 1, 1, 0, 0},  //
    {0, 1, 1, 1, 1, 1, 0},  //
    {1, 1, 1, 1, 1, 1, 1},  //
    {1, 1, 1, 1, 1, 1, 1},  //
    {1, 1, 1, 1, 1, 1, 1},  //
    {0, 1, 1, 1, 1, 1, 0},  //
    {0, 0, 1, 1, 1, 0, 0},
};

constexpr IVec2 kNeighbours[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};

// Open cells are transparent white, so a near-white colour has their key and never floods.
int ColorKey(Color32 texel) { return RoundToInt(1000 * Color::From(texel).Luminance()); }

bool HasCellToColor(const Image& picture, int x, int y) {
  return picture.Contains(x, y) && IsToColor(picture.At(x, y));
}

}  // namespace

Image BlankProgress(const Image& picture) {
  Image progress(picture.width, picture.height, kBlankCell);
  for (size_t i = 0; i < picture.pixels.size(); ++i) {
    if (IsToColor(picture.pixels[i])) progress.pixels[i] = kOpenCell;
  }
  return progress;
}

HistoryStep CheckFillNeighbours(const Image& picture, ShortVector2 centre) {
  HistoryStep disc;
  for (int dx = -kFillRadius; dx <= kFillRadius; ++dx) {
    for (int dy = -kFillRadius; dy <= kFillRadius; ++dy) {
      const int x = centre.X + dx, y = centre.Y + dy;
      const bool inside = m_FillMatrix[dx + kFillRadius][dy + kFillRadius] > 0;
      if (inside && HasCellToColor(picture, x, y)) disc.Add({x, y});
    }
  }
  return disc;
}

HistoryStep CheckMagicNeighbours1(const Image& picture, const Image& progress, ShortVector2 start) {
  const int key = ColorKey(picture.At(start.X, start.Y));
  // A copy, so that the flood can mark its cells without touching the real progress.
  Image flooded = progress;
  const auto is_flooded = [&](int x, int y) { return ColorKey(flooded.At(x, y)) == key; };

  HistoryStep flood;
  for (std::vector<ShortVector2> next{start}; !next.empty();) {
    // Each pass takes the whole ring found by the last one, while the next ring collects in the
    // emptied list.
    for (auto current = std::exchange(next, {}); !current.empty(); current.pop_back()) {
      const ShortVector2 cell = current.back();
      // Two neighbours can both queue a cell, and the second visit is dropped here. The start is
      // exempt, as the caller has already painted it and the flood would otherwise end at once.
      if (!flood.Vectors.empty() && is_flooded(cell.X, cell.Y)) continue;
      flooded.At(cell.X, cell.Y) = picture.At(cell.X, cell.Y);
      flood.Add(cell);
      for (const IVec2 offset : kNeighbours) {
        const int x = cell.X + offset.x, y = cell.Y + offset.y;
        if (!HasCellToColor(picture, x, y) || is_flooded(x, y)) continue;
        if (ColorKey(picture.At(x, y)) == key) next.emplace_back(x, y);
      }
    }
  }
  return flood;
}

}  // namespace lumora
