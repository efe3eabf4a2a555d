#pragma once

#include <functional>
#include <glm/vec3.hpp>

#include "pack/recipe.h"

namespace lumora::pack {

struct Solid {
  glm::vec3 low, high;  // A box around it.
  std::function<bool(glm::vec3)> contains;
};

// Reads the name of a solid and its measures.
Solid ReadSolid(RecipeLine& line);

}  // namespace lumora::pack
