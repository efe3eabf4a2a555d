#pragma once

#include "app/singleton.h"
#include "engine/render/camera.h"

namespace lumora {

// Brings a touch on the screen to the cube under it.
class TouchManager : public Singleton<TouchManager> {
 public:
  // Its index among the cubes.
  std::optional<size_t> CubeAt(Vec2 touchPos) const;
  // Only a tap (`isVibro`) on a wrong cube counts as an error; a stroke may cross any.
  void CheckCube(Vec2 touchPos, bool isVibro) const;

  Ref<Camera> cam;
};

}  // namespace lumora
