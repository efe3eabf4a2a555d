/*
 * Paints strokes by handing Paint the distance to a line, and cuts rounded corners by rewriting
 * the alpha of each pixel. PixelAt keeps pixels inside the image, so shapes may reach past the
 * sheet.
 */
#include "pack/terrain/sheet.h"

#include <glm/geometric.hpp>

namespace lumora::pack {

Sheet::Sheet(Point size, float pixels_per_unit, Color32 ground)
    : size_(size),
      pixels_per_unit_(pixels_per_unit),
      image_(int(std::lround(size.x * pixels_per_unit)), int(std::lround(size.y * pixels_per_unit)),
             ground) {}

void Sheet::Stroke(Point from, Point to, float radius, const Ink& ink) {
  Paint(glm::min(from, to) - radius, glm::max(from, to) + radius, ink,
        [&](Point point) { return DistanceToSegment(point, from, to) - radius; });
}

void Sheet::RoundCorners(float radius) {
  for (int y = 0; y < image_.height; ++y) {
    for (int x = 0; x < image_.width; ++x) {
      // Both parts are above 0 only inside a corner square. On a sheet of 4 by 4 with radius 1,
      // the point (1.6, 1.8) gives (0.6, 0.8), exactly on the arc.
      const Point into_corner = glm::max(glm::abs(CentreOf(x, y)) - (size_ / 2.f - radius), 0.f);
      const float inside = (radius - glm::length(into_corner)) * pixels_per_unit_;
      image_.At(x, y).a = uint8_t(255 * std::clamp(inside + 0.5f, 0.f, 1.f));
    }
  }
}

glm::ivec2 Sheet::PixelAt(Point point) const {
  return glm::clamp(glm::ivec2((point + size_ / 2.f) * pixels_per_unit_), glm::ivec2(0),
                    glm::ivec2(image_.width - 1, image_.height - 1));
}

}  // namespace lumora::pack
