/*
 * Cuts a hole out of a rectangle, and builds, inverts and reads back transforms with GLM, whose
 * matrices are indexed by column first: m[2][1] is column 2, row 1.
 */
#include "engine/core/math.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

namespace lumora {

std::vector<Rect> Rect::Without(const Rect& hole) const {
  const Rect inside = Intersection(hole);
  if (inside.IsEmpty()) return {*this};
  const Vec2 min = Min(), max = Max(), in_min = inside.Min(), in_max = inside.Max();
  // The first two bands span the full width and the side bands only the hole's height, so nothing
  // is covered twice. A 10 by 10 square with a hole from (2, 3) to (6, 8) gives areas of 30, 20,
  // 10 and 20.
  const Rect bands[] = {Between(min, {max.x, in_min.y}), Between({min.x, in_max.y}, max),
                        Between({min.x, in_min.y}, {in_min.x, in_max.y}),
                        Between({in_max.x, in_min.y}, {max.x, in_max.y})};
  std::vector<Rect> outside;
  for (const Rect& band : bands) {
    if (!band.IsEmpty()) outside.push_back(band);
  }
  return outside;
}

Mat4 Inverse(const Mat4& matrix) { return glm::inverse(matrix); }

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  Mat4 matrix = rotation == kNoRotation ? Mat4(1) : glm::mat4_cast(glm::normalize(rotation));
  // Scaling the columns makes the scale act before the rotation.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
  matrix[3] = Vec4(position, 1);
  return matrix;
}

Quat Euler(float pitch, float yaw, float roll) {
  return glm::angleAxis(glm::radians(yaw), Vec3(0, 1, 0)) *
         glm::angleAxis(glm::radians(pitch), Vec3(1, 0, 0)) *
         glm::angleAxis(glm::radians(roll), Vec3(0, 0, 1));
}

Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  // Rounding can push the sine just past 1, where asin would give NaN.
  const Vec3 radians{std::asin(std::clamp(-m[2][1], -1.f, 1.f)), std::atan2(m[2][0], m[2][2]),
                     std::atan2(m[0][1], m[1][1])};
  return glm::mod(glm::degrees(radians) + 360.f, 360.f);
}

}  // namespace lumora
