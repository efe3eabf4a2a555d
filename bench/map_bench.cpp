#include "app/scene_names.h"
#include "data/preferences/game_data.h"
#include "engine/scene/world.h"
#include "ratio.h"

namespace lumora {

RATIO("A frame of the finished island, zoomed out, in layers", 8) {
  BenchGame game;
  GameData::CurrentStepEventMap1 = 6;
  World::Get().LoadScene(kMapScene);
  game->Wait(3);
  game->Wheel({270, 480}, -100);
  return MedianMs(101, [&] { game->DrawFrame(); }) / LayerMs();
}

// Its ring, card and figures move on for ever while the player looks on. Once it has settled, in
// the processor time of the game and of the graphics driver's threads.
RATIO("An untouched map at 1080x1920, drawing what moved, to drawing it whole", 0.2) {
  BenchGame game({.size = {1080, 1920}});
  World::Get().LoadScene(kMapScene);
  game->Wait(3);
  game->DrawFrame();
  constexpr int kFrames = 120;
  for (int frame = 0; frame < 30; ++frame) game->DrawChangedFrame();
  const double moved = CpuMs([&] {
    for (int frame = 0; frame < kFrames; ++frame) game->DrawChangedFrame();
  });
  const double whole = CpuMs([&] {
    for (int frame = 0; frame < kFrames; ++frame) game->DrawFrame();
  });
  return moved / whole;
}

}  // namespace lumora
