#pragma once

#include <vector>

#include "engine/core/math.h"

// What stands where on the summer island, in world units from its middle. The ground under it is
// painted from assets/recipes/terrain/island.txt.
namespace lumora::island {

inline constexpr Vec2 kSize{11, 20};
inline constexpr Vec2 kGiftPlace{0.45f, 6.85f};

enum class Motion {
  // These two stand on the ground and throw a shadow.
  Stands,
  Sways,
  // These two are in the water.
  Floats,
  Leaps,
  // These two are in the air.
  Flies,
  Hangs,
};

struct Figure {
  const char* emoji;
  // Where its foot is.
  Vec2 at;
  float size;
  Motion motion = Motion::Stands;
  bool mirrored = false;
};

// Figures that appear together.
using Decoration = std::vector<Figure>;

struct Stop {
  Vec2 at;
  std::vector<Decoration> decorations;
};

// What is there from the beginning.
Decoration Scenery();
// One for each picture, along the path.
std::vector<Stop> Stops();

}  // namespace lumora::island
