#include "pack/models/solids.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace lumora::pack {
namespace {

using glm::vec2;
using glm::vec3;

// Lets a voxel that lies exactly on a surface count as inside, whatever the rounding.
constexpr float kSlack = 1e-3f;

vec3 ReadPoint(RecipeLine& line) { return vec3{line.Number(), line.Number(), line.Number()}; }

// Two opposite corners.
Solid ReadBox(RecipeLine& line) {
  const vec3 a = ReadPoint(line), b = ReadPoint(line);
  return {glm::min(a, b), glm::max(a, b), [](vec3) { return true; }};
}

Solid ReadDot(RecipeLine& line) {
  const vec3 point = ReadPoint(line);
  return {point, point, [](vec3) { return true; }};
}

// The centre, then one radius or one for each axis.
Solid ReadBall(RecipeLine& line) {
  const vec3 centre = ReadPoint(line);
  const float first = line.Number();
  const vec3 radii{first, line.NumberOr(first), line.NumberOr(first)};
  return {centre - radii, centre + radii,
          [=](vec3 p) { return glm::length((p - centre) / radii) <= 1 + kSlack; }};
}

// A cylinder or cone: the centre and the radius of each end.
Solid ReadRod(RecipeLine& line) {
  const vec3 from = ReadPoint(line);
  const float from_radius = line.Number();
  const vec3 to = ReadPoint(line);
  const float to_radius = line.Number();
  const float reach = std::max(from_radius, to_radius);
  return {glm::min(from, to) - reach, glm::max(from, to) + reach, [=](vec3 p) {
            const float t = glm::dot(p - from, to - from) / glm::dot(to - from, to - from);
            return t >= -kSlack && t <= 1 + kSlack &&
                   glm::distance(p, glm::mix(from, to, t)) <=
                       glm::mix(from_radius, to_radius, t) + kSlack;
          }};
}

// A roof, pyramid or sail: the centre, half width and half depth of its bottom and of its top.
Solid ReadTaper(RecipeLine& line) {
  const auto read_half = [&] { return vec3{line.Number(), 0, line.Number()}; };
  const vec3 bottom = ReadPoint(line), bottom_half = read_half();
  const vec3 top = ReadPoint(line), top_half = read_half();
  if (top.y <= bottom.y) line.Fail("the top must lie above the bottom");
  return {glm::min(bottom - bottom_half, top - top_half),
          glm::max(bottom + bottom_half, top + top_half), [=](vec3 p) {
            const float t = (p.y - bottom.y) / (top.y - bottom.y);
            const vec3 beyond =
                glm::abs(p - glm::mix(bottom, top, t)) - glm::mix(bottom_half, top_half, t);
            return std::max(beyond.x, beyond.z) <= kSlack;
          }};
}

// The axis through its hole, the centre, the radius of the ring and that of its tube.
Solid ReadRing(RecipeLine& line) {
  struct Axis {
    const char* name;
    vec3 direction;
  };
  static constexpr Axis kAxes[] = {{"x", {1, 0, 0}}, {"y", {0, 1, 0}}, {"z", {0, 0, 1}}};
  const vec3 axis = line.OneOf(kAxes).direction;
  const vec3 centre = ReadPoint(line);
  const float radius = line.Number(), tube = line.Number();
  return {centre - radius - tube, centre + radius + tube, [=](vec3 p) {
            const float along = glm::dot(p - centre, axis);
            const float across = glm::length(p - centre - along * axis);
            return glm::length(vec2(along, across - radius)) <= tube + kSlack;
          }};
}

struct Kind {
  const char* name;
  Solid (*read)(RecipeLine&);
};

constexpr Kind kKinds[] = {{"box", ReadBox}, {"dot", ReadDot},     {"ball", ReadBall},
                           {"rod", ReadRod}, {"taper", ReadTaper}, {"ring", ReadRing}};

}  // namespace

Solid ReadSolid(RecipeLine& line) { return line.OneOf(kKinds).read(line); }

}  // namespace lumora::pack
