#include "pack/pictures/pixel_art.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "pack/pictures/palette.h"

namespace lumora::pack {
namespace {

constexpr int kFewestCells = 3;
constexpr size_t kLargestFleck = 100;  // Pixels of the drawing.
constexpr int kPaleTone = 190;
// Differences in the perceived space: the least that makes an edge, and a detail worth one cell.
constexpr float kEdgeContrast = 8;
constexpr float kDetailContrast = 28;
// Above zero, rare colours win a cell that they cover less than half of: eyes, seeds, outlines.
constexpr float kRarityBias = 0.07f;
constexpr float kMirrorLikeness = 0.65f;
constexpr glm::ivec2 kAxes[] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};

void ForEachPixel(const Image& image, auto visit) {
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) visit(glm::ivec2(x, y));
  }
}

Color32 PixelAt(const Image& image, glm::ivec2 p) {
  return image.Contains(p.x, p.y) ? image.At(p.x, p.y) : kBackground;
}

// A drawing holds few different colours, and each is asked for thousands of times.
class PerceivedImage {
 public:
  explicit PerceivedImage(const Image& image) : width_(image.width) {
    std::map<Color32, glm::vec3> known;
    for (const Color32 color : image.pixels) {
      const auto [entry, is_new] = known.try_emplace(color);
      if (is_new) entry->second = Perceived(color);
      values_.push_back(entry->second);
    }
  }

  float Difference(glm::ivec2 a, glm::ivec2 b) const {
    return glm::distance(values_[a.y * width_ + a.x], values_[b.y * width_ + b.x]);
  }

 private:
  int width_;
  std::vector<glm::vec3> values_;
};

Image Opaque(Image drawing) {
  for (Color32& pixel : drawing.pixels) pixel = pixel.a < 128 ? kBackground : Paintable(pixel);
  return drawing;
}

// Moves the shape that touches `start` out of the image, and gives the places it had.
std::vector<glm::ivec2> TakeIsland(Image& image, glm::ivec2 start) {
  std::vector<glm::ivec2> island;
  const auto take = [&](glm::ivec2 p) {
    if (!PixelAt(image, p).a) return;
    image.At(p.x, p.y) = kBackground;
    island.push_back(p);
  };
  take(start);
  for (size_t i = 0; i < island.size(); ++i) {
    for (const glm::ivec2 axis : kAxes) {
      take(island[i] - axis);
      take(island[i] + axis);
    }
  }
  return island;
}

// Some glyphs have tiny white stars or flakes around them, which a player would hunt for in vain.
Image WithoutFlecks(Image drawing) {
  const auto is_pale = [&](glm::ivec2 p) {
    const Color32 c = PixelAt(drawing, p);
    return std::min({c.r, c.g, c.b}) > kPaleTone;
  };
  Image unseen = drawing;
  ForEachPixel(drawing, [&](glm::ivec2 start) {
    const std::vector<glm::ivec2> island = TakeIsland(unseen, start);
    if (island.size() > kLargestFleck || !std::ranges::all_of(island, is_pale)) return;
    for (const glm::ivec2 p : island) drawing.At(p.x, p.y) = kBackground;
  });
  return drawing;
}

// Undoes anti-aliasing: a pixel that is a blend of its two neighbours joins the nearer one.
Image Sharpen(const Image& drawing) {
  const PerceivedImage perceived(drawing);
  Image sharp = drawing;
  ForEachPixel(drawing, [&](glm::ivec2 p) {
    float strongest = kEdgeContrast;
    for (const glm::ivec2 axis : kAxes) {
      const glm::ivec2 a = p - axis, b = p + axis;
      if (!PixelAt(drawing, p).a || !PixelAt(drawing, a).a || !PixelAt(drawing, b).a) continue;
      const float contrast = perceived.Difference(a, b);
      const float to_a = perceived.Difference(p, a), to_b = perceived.Difference(p, b);
      if (contrast <= strongest || to_a + to_b > 1.2f * contrast) continue;
      strongest = contrast;
      sharp.At(p.x, p.y) = PixelAt(drawing, to_a < to_b ? a : b);
    }
  });
  return sharp;
}

Histogram CountColors(const Image& image) {
  Histogram histogram;
  for (const Color32 pixel : image.pixels) {
    if (pixel.a) ++histogram[pixel];
  }
  return histogram;
}

void Recolor(Image& image, const Palette& palette) {
  std::map<Color32, Color32> known{{kBackground, kBackground}};
  for (Color32& pixel : image.pixels) {
    const auto [entry, is_new] = known.try_emplace(pixel);
    if (is_new) entry->second = palette[palette.Nearest(Perceived(pixel))];
    pixel = entry->second;
  }
}

struct Square {
  glm::vec2 corner;
  float side;
};

// Centred to a fraction of a pixel, so that a symmetric shape gives symmetric cells.
Square Frame(const Image& drawing) {
  glm::ivec2 low(drawing.width, drawing.height), high(0);
  ForEachPixel(drawing, [&](glm::ivec2 p) {
    if (!PixelAt(drawing, p).a) return;
    low = glm::min(low, p);
    high = glm::max(high, p + 1);
  });
  const float side = float(std::max(high.x - low.x, high.y - low.y));
  return {(glm::vec2(low + high) - side) / 2.f, side};
}

// The share of the cell that each colour covers, the background among them.
Histogram Cover(const Image& drawing, Square cell) {
  const glm::vec2 end = cell.corner + cell.side;
  Histogram cover;
  for (int y = int(std::floor(cell.corner.y)); y < end.y; ++y) {
    for (int x = int(std::floor(cell.corner.x)); x < end.x; ++x) {
      const glm::vec2 pixel(x, y);
      const glm::vec2 overlap =
          (glm::min(pixel + 1.f, end) - glm::max(pixel, cell.corner)) / cell.side;
      cover[PixelAt(drawing, {x, y})] += overlap.x * overlap.y;
    }
  }
  return cover;
}

// Mirror cells that are nearly alike decide together, or a face would get two different eyes.
void PoolIfAlike(Histogram& left, Histogram& right) {
  float shared = 0;
  for (const auto& [color, share] : left) shared += std::min(share, right[color]);
  if (shared < kMirrorLikeness) return;
  for (auto& [color, share] : right) share = left[color] = (share + left[color]) / 2;
}

Color32 Elect(Histogram cover, const Histogram& bias) {
  if (cover[kBackground] > 0.55f) return kBackground;
  cover.erase(kBackground);
  for (auto& [color, share] : cover) share *= bias.at(color);
  return std::ranges::max_element(cover, {}, &Histogram::value_type::second)->first;
}

// A cell that touches none of its colour is noise, unless it stands out like the glint in an eye.
void Despeckle(Image& picture) {
  ForEachPixel(picture, [&](glm::ivec2 p) {
    const Color32 color = PixelAt(picture, p);
    Histogram around;
    for (const glm::ivec2 axis : kAxes) {
      ++around[PixelAt(picture, p - axis)];
      ++around[PixelAt(picture, p + axis)];
    }
    if (!color.a || around.contains(color)) return;
    if (around.size() == 1 && around.contains(kBackground)) picture.At(p.x, p.y) = kBackground;
    float least = kDetailContrast;
    for (const auto& [other, count] : around) {
      const float difference = glm::distance(Perceived(color), Perceived(other));
      if (!other.a || difference >= least) continue;
      least = difference;
      picture.At(p.x, p.y) = other;
    }
  });
}

}  // namespace

Image Pixelate(const Image& drawing, int size, int max_colors) {
  Image flat = Sharpen(Sharpen(WithoutFlecks(Opaque(drawing))));
  Recolor(flat, Palette(CountColors(flat), max_colors));

  Histogram bias = CountColors(flat);
  for (auto& [color, weight] : bias) weight = std::pow(weight, -kRarityBias);

  const Square frame = Frame(flat);
  const float step = frame.side / size;
  Image picture(size, size);
  for (int y = 0; y < size; ++y) {
    const auto cover = [&](int x) {
      return Cover(flat, {frame.corner + glm::vec2(x, y) * step, step});
    };
    for (int left = 0, right = size - 1; left <= right; ++left, --right) {
      Histogram left_cover = cover(left), right_cover = cover(right);
      PoolIfAlike(left_cover, right_cover);
      picture.At(left, y) = Elect(std::move(left_cover), bias);
      picture.At(right, y) = Elect(std::move(right_cover), bias);
    }
  }
  Despeckle(picture);
  TidyColors(picture, max_colors);
  return picture;
}

void TidyColors(Image& picture, int max_colors) {
  Histogram histogram = CountColors(picture);
  std::erase_if(histogram, [](const auto& entry) { return entry.second < kFewestCells; });
  if (!histogram.empty()) Recolor(picture, Palette(histogram, max_colors));
}

}  // namespace lumora::pack
