#pragma once

#include <glm/vec2.hpp>
#include <vector>

namespace lumora::pack {

using Point = glm::vec2;

float DistanceToSegment(Point point, Point from, Point to);

// One or more smooth curves, and how far every place of a sheet is from the nearest of them.
class Outline {
 public:
  // The side of the cells at whose corners the distance is exact.
  static constexpr float kCell = 1 / 16.f;

  // The sheet lies around the origin.
  explicit Outline(Point sheet_size);

  // A curve through these points. A closed one is an area, and distances inside it are negative.
  void Add(const std::vector<Point>& points, bool closed);
  float Distance(Point point) const;
  // Points along the curves, `gap` apart.
  std::vector<Point> Every(float gap) const;

 private:
  Point corner_;
  int columns_, rows_;
  std::vector<float> distances_;
  std::vector<std::vector<Point>> curves_;
};

}  // namespace lumora::pack
