/*
 * Holds a rectangle, a vector and a quaternion as plain floats and converts them to the engine's
 * types.
 */
#pragma once

#include "engine/core/math.h"

namespace lumora {

struct SerializableRect {
  SerializableRect() = default;
  explicit SerializableRect(Rect rect)
      : X(rect.x), Y(rect.y), Width(rect.width), Height(rect.height) {}

  Rect ToRect() const { return {X, Y, Width, Height}; }

  static void Describe(auto& stored) {
    stored.Named("SerializableRect");
    stored("X", &SerializableRect::X);
    stored("Y", &SerializableRect::Y);
    stored("Width", &SerializableRect::Width);
    stored("Height", &SerializableRect::Height);
  }

  float X = 0, Y = 0, Width = 0, Height = 0;
};

struct SerializableVector3 {
  Vec3 ToVector3() const { return {X, Y, Z}; }

  float X = 0, Y = 0, Z = 0;
};

// The default is the identity, no rotation, which is why W starts at 1.
struct SerializableQuaternion {
  // Quat takes W first, while the fields here keep it last.
  Quat ToQuaternion() const { return {W, X, Y, Z}; }

  float X = 0, Y = 0, Z = 0, W = 1;
};

}  // namespace lumora
