/*
 * Sets the map's step before loading its scene, then takes the median of 101 zoomed-out frames,
 * each against a layer.
 */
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
  return InLayers(101, [&] { game->DrawFrame(); });
}

}  // namespace lumora
