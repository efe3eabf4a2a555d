#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_int2.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <vector>

namespace lumora {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265f;
inline constexpr Quat kNoRotation{1, 0, 0, 0};

// (x, y) is the lower left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  static Rect Around(Vec2 center, Vec2 size) {
    return Between(center - size / 2.f, center + size / 2.f);
  }

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return Min() + Size() / 2.f; }
  bool IsEmpty() const { return width <= 0 || height <= 0; }
  bool Contains(Vec2 p) const {
    return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height;
  }
  Rect Grown(float margin) const { return Between(Min() - margin, Max() + margin); }
  Rect Intersection(const Rect& other) const {
    return Between(glm::max(Min(), other.Min()), glm::min(Max(), other.Max()));
  }
  // The smallest rectangle that holds both.
  Rect Union(const Rect& other) const {
    return Between(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
  }
  float Area() const { return IsEmpty() ? 0 : width * height; }
  // What lies outside `hole`: up to four bands, below, above, left and right of it.
  std::vector<Rect> Without(const Rect& hole) const;

  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};
};

// Halves go to the even neighbour.
inline int RoundToInt(float value) { return int(std::rint(value)); }
inline float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return matrix * Vec4(point, 1); }
Mat4 Inverse(const Mat4& matrix);
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

// Degrees: roll about z first, then pitch about x, then yaw about y.
Quat Euler(float pitch, float yaw, float roll);
// (pitch, yaw, roll), each from 0 up to 360.
Vec3 EulerAngles(Quat rotation);

}  // namespace lumora
