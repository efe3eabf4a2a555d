#pragma once

#include <glm/common.hpp>

#include "engine/image/image.h"
#include "pack/terrain/outline.h"

namespace lumora::pack {

struct Ink {
  Color32 color;
  float opacity = 1;
  // The width over which its edges fade; they are always smooth to a pixel.
  float softness = 0;
};

// An image that is painted in world units, with the origin in its middle.
class Sheet {
 public:
  Sheet(Point size, float pixels_per_unit, Color32 ground);

  Point size() const { return size_; }
  const Image& image() const { return image_; }

  // Inks the places between two corners at which `distance` is negative.
  void Paint(Point min, Point max, const Ink& ink, const auto& distance) {
    const float edge = std::max(ink.softness, 1.2f / pixels_per_unit_);
    const glm::ivec2 first = PixelAt(min - edge), last = PixelAt(max + edge);
    for (int y = first.y; y <= last.y; y += kBlock) {
      for (int x = first.x; x <= last.x; x += kBlock) {
        // Most blocks lie wholly to one side of the edge, and one look at them is enough.
        const float middle = distance(CentreOf(x + kBlock / 2, y + kBlock / 2));
        const float reach = edge / 2 + kBlock / pixels_per_unit_;
        if (middle > reach) continue;
        for (int row = y; row < std::min(y + kBlock, last.y + 1); ++row) {
          for (int column = x; column < std::min(x + kBlock, last.x + 1); ++column) {
            const float away = middle < -reach ? middle : distance(CentreOf(column, row));
            Blend(column, row, ink, glm::smoothstep(-edge / 2, edge / 2, -away));
          }
        }
      }
    }
  }

  // A straight line with round ends.
  void Stroke(Point from, Point to, float radius, const Ink& ink);
  void Dot(Point centre, float radius, const Ink& ink) { Stroke(centre, centre, radius, ink); }
  // Makes the corners transparent.
  void RoundCorners(float radius);

 private:
  static constexpr int kBlock = 8;

  glm::ivec2 PixelAt(Point point) const;
  Point CentreOf(int x, int y) const {
    return (Point(x, y) + 0.5f) / pixels_per_unit_ - size_ / 2.f;
  }

  void Blend(int x, int y, const Ink& ink, float cover) {
    Color32& pixel = image_.At(x, y);
    const auto mix = [share = cover * ink.opacity](float under, float over) {
      return uint8_t(under + (over - under) * share + 0.5f);
    };
    pixel = {mix(pixel.r, ink.color.r), mix(pixel.g, ink.color.g), mix(pixel.b, ink.color.b), 255};
  }

  Point size_;
  float pixels_per_unit_;
  Image image_;
};

}  // namespace lumora::pack
