#pragma once

#include "engine/render/texture.h"

namespace lumora {

// The numbers from 1 to `count` in a square of equal cells, row by row from the lower left. The
// texture's alpha is the ink.
struct NumberSheet {
  static NumberSheet Make(int count);

  TexturePtr texture;
  int columns = 1;
};

}  // namespace lumora
