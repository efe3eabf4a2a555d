#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/color.h"

namespace lumora::pack {

// Voxels in the game's axes: x to the right, y up, z away from the viewer.
struct Model {
  struct Voxel {
    glm::ivec3 position;  // From 0 to `size` - 1.
    int color;            // Index into `colors`.
  };

  glm::ivec3 size{0};
  std::vector<Voxel> voxels;
  std::vector<Color32> colors;
};

}  // namespace lumora::pack
