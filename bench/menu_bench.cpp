#include "ratio.h"

namespace lumora {

RATIO("A frame of the library, in layers", 8) {
  BenchGame game;
  return MedianMs(101, [&] { game->DrawFrame(); }) / LayerMs();
}

}  // namespace lumora
