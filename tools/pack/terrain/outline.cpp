/*
 * Turns control points into smooth curves and keeps, on a grid, the distance to the nearest one.
 * Add does the costly work once, measuring each grid corner against the new curve, so that
 * Distance only blends four stored values. Every walks the curves themselves instead of the grid.
 */
#include "pack/terrain/outline.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace lumora::pack {
namespace {

constexpr int kPiecesPerSpan = 8;
constexpr float kFar = 1000;

// A Catmull-Rom spline as short straight pieces; a closed one ends on its first point.
std::vector<Point> Smooth(const std::vector<Point>& points, bool closed) {
  const int count = int(points.size());
  const auto at = [&](int i) {
    return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)];
  };
  std::vector<Point> curve{points[0]};
  for (int i = 0; i < (closed ? count : count - 1); ++i) {
    const Point a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
    for (int piece = 1; piece < kPiecesPerSpan; ++piece) {
      const float t = float(piece) / kPiecesPerSpan;
      const Point bend = 2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a);
      curve.push_back(b + t * (c - a + t * bend) / 2.f);
    }
    // Exactly, or rounding would leave a gap in an area's edge.
    curve.push_back(c);
  }
  return curve;
}

float SignedDistance(Point point, const std::vector<Point>& curve, bool closed) {
  float nearest = kFar;
  bool inside = false;
  for (size_t i = 1; i < curve.size(); ++i) {
    const Point a = curve[i - 1], b = curve[i];
    nearest = std::min(nearest, DistanceToSegment(point, a, b));
    // Only edges that cross the point's height count. This also keeps b.y - a.y from being zero
    // below.
    if ((a.y > point.y) == (b.y > point.y)) continue;
    inside ^= point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x);
  }
  return closed && inside ? -nearest : nearest;
}

}  // namespace

float DistanceToSegment(Point point, Point from, Point to) {
  const Point along = to - from;
  // When both ends coincide, the floor avoids 0 / 0 and the result is the distance to that point,
  // which Sheet::Dot needs.
  const float share = glm::dot(point - from, along) / std::max(glm::dot(along, along), 1e-9f);
  return glm::distance(point, from + along * std::clamp(share, 0.f, 1.f));
}

// A side of 2 units has 32 cells and 33 corners. The second extra corner covers a side that is no
// whole number of cells.
Outline::Outline(Point sheet_size)
    : corner_(-sheet_size / 2.f),
      columns_(int(sheet_size.x / kCell) + 2),
      rows_(int(sheet_size.y / kCell) + 2),
      distances_(size_t(columns_) * rows_, kFar) {}

void Outline::Add(const std::vector<Point>& points, bool closed) {
  const std::vector<Point>& curve = curves_.emplace_back(Smooth(points, closed));
  for (int y = 0; y < rows_; ++y) {
    for (int x = 0; x < columns_; ++x) {
      float& distance = distances_[y * columns_ + x];
      distance = std::min(distance, SignedDistance(corner_ + Point(x, y) * kCell, curve, closed));
    }
  }
}

float Outline::Distance(Point point) const {
  const Point cell = (point - corner_) / kCell;
  // Points off the grid use the nearest border cell. Their `share` then leaves the range 0 to 1,
  // so the distance carries on in a straight line.
  const int x = std::clamp(int(cell.x), 0, columns_ - 2), y = std::clamp(int(cell.y), 0, rows_ - 2);
  const Point share = cell - Point(x, y);
  const auto along_row = [&](int row) {
    return glm::mix(distances_[row * columns_ + x], distances_[row * columns_ + x + 1], share.x);
  };
  return glm::mix(along_row(y), along_row(y + 1), share.y);
}

std::vector<Point> Outline::Every(float gap) const {
  std::vector<Point> points;
  for (const std::vector<Point>& curve : curves_) {
    // How far into the current piece the next point lies. The rest carries over: with a gap of 1
    // and pieces of 0.6, the second point lies 0.4 into the second piece.
    float next = 0;
    for (size_t i = 1; i < curve.size(); ++i) {
      const float length = glm::distance(curve[i - 1], curve[i]);
      for (; next < length; next += gap) {
        points.push_back(glm::mix(curve[i - 1], curve[i], next / length));
      }
      next -= length;
    }
  }
  return points;
}

}  // namespace lumora::pack
