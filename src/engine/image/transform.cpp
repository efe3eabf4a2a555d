/*
 * Crops, turns, mirrors, flattens and resizes images. Most operations only say which old pixel or
 * pixels a new one comes from, and a shared generator walks the result, so the source stays
 * unchanged. Area resizing first lists the overlaps along each axis, then multiplies row and
 * column weights for each new pixel.
 */
#include "engine/image/transform.h"

namespace lumora {
namespace {

template <typename PixelAt>
Image Generate(int width, int height, PixelAt pixel_at) {
  Image result(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) result.At(x, y) = pixel_at(x, y);
  }
  return result;
}

// An old pixel along one axis, and how much of it a new pixel covers.
struct Share {
  int index;
  uint64_t weight;
};

// Lengths are counted in 1/`to` of an old pixel, which makes every weight a whole number.
std::vector<std::vector<Share>> Shares(int64_t from, int64_t to) {
  std::vector<std::vector<Share>> shares(to);
  for (int64_t i = 0; i < to; ++i) {
    // From 5 to 2, an old pixel is 2 units long and a new one 5. New pixel 0 spans 0 to 5 and
    // takes weights 2, 2 and 1 from old pixels 0, 1 and 2. Each list adds up to `from`.
    const int64_t begin = i * from, end = begin + from;
    for (int64_t old = begin / to; old * to < end; ++old) {
      const int64_t covered = std::min(end, (old + 1) * to) - std::max(begin, old * to);
      shares[i].push_back({int(old), uint64_t(covered)});
    }
  }
  return shares;
}

struct WeightedSum {
  void Add(Color32 c, uint64_t weight) {
    r += c.r * weight;
    g += c.g * weight;
    b += c.b * weight;
    total += weight;
  }
  // Rounds to the nearest; an empty sum gives 0 instead of dividing by zero.
  uint8_t Mean(uint64_t sum) const { return total == 0 ? 0 : uint8_t((sum + total / 2) / total); }

  uint64_t r = 0, g = 0, b = 0, total = 0;
};

Color32 Average(const Image& image, const std::vector<Share>& columns,
                const std::vector<Share>& rows) {
  WeightedSum by_area, by_alpha;
  for (const Share& row : rows) {
    for (const Share& column : columns) {
      const Color32 c = image.At(column.index, row.index);
      by_area.Add(c, row.weight * column.weight);
      by_alpha.Add(c, row.weight * column.weight * c.a);
    }
  }
  // Where everything is transparent the alpha weights are all 0, so the plain mean keeps the
  // hidden colour.
  const WeightedSum& sum = by_alpha.total > 0 ? by_alpha : by_area;
  // The alpha-weighted total over the area is the mean alpha: an opaque and a clear pixel of equal
  // weight give (255 + 1) / 2 = 128, in the opaque one's colour.
  return {sum.Mean(sum.r), sum.Mean(sum.g), sum.Mean(sum.b), by_area.Mean(by_alpha.total)};
}

}  // namespace

Image Crop(const Image& image, int x, int y, int width, int height, Color32 outside) {
  return Generate(width, height, [&](int dx, int dy) {
    return image.Contains(x + dx, y + dy) ? image.At(x + dx, y + dy) : outside;
  });
}

Image CentreSquare(const Image& image) {
  const int side = std::min(image.width, image.height);
  return Crop(image, (image.width - side) / 2, (image.height - side) / 2, side, side);
}

Image OverWhite(Image image) {
  for (Color32& c : image.pixels) {
    if (c.a == 255) continue;
    // Works on the distance from white, so white stays exactly 255. Black at alpha 128 becomes 255
    // - 128 = 127.
    const auto blend = [&](int v) { return uint8_t(255 - ((255 - v) * c.a + 127) / 255); };
    c = {blend(c.r), blend(c.g), blend(c.b), 255};
  }
  return image;
}

Image Rotate90(const Image& image, int quarter_turns) {
  const int w = image.width, h = image.height;
  // The mask wraps negative counts too: -1 becomes 3 and 5 becomes 1.
  switch (quarter_turns & 3) {
    // The old bottom right pixel lands at the bottom left; width and height change places.
    case 1: return Generate(h, w, [&](int x, int y) { return image.At(w - 1 - y, x); });
    case 2: return Generate(w, h, [&](int x, int y) { return image.At(w - 1 - x, h - 1 - y); });
    case 3: return Generate(h, w, [&](int x, int y) { return image.At(y, h - 1 - x); });
    default: return image;
  }
}

Image Mirror(const Image& image) {
  return Generate(image.width, image.height,
                  [&](int x, int y) { return image.At(image.width - 1 - x, y); });
}

Image ResizeNearest(const Image& image, int width, int height) {
  // There is no pixel to take, so the result is blank at the size asked for.
  if (image.pixels.empty()) return Image(width, height);
  return ResizeNearest(image, {0, 0, image.width, image.height}, width, height);
}

Image ResizeNearest(const Image& image, PixelRect part, int width, int height) {
  const auto under = [](int64_t i, int64_t from, int64_t to) {
    // The centre of new pixel i is (i + 1/2) * from / to, kept in whole numbers. From 5 to 2 this
    // picks pixels 1 and 3, and it stays below `from`.
    return int((2 * i + 1) * from / (2 * to));
  };
  return Generate(width, height, [&](int x, int y) {
    return image.At(part.x + under(x, part.width, width), part.y + under(y, part.height, height));
  });
}

Image ResizeArea(const Image& image, int width, int height) {
  const auto columns = Shares(image.width, width);
  const auto rows = Shares(image.height, height);
  return Generate(width, height, [&](int x, int y) { return Average(image, columns[x], rows[y]); });
}

}  // namespace lumora
