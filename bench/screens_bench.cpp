/*
 * Measures a frame of one screen after another in layers, all under the same limit. Most are
 * reached by tapping from the library.
 */
#include "ratio.h"

namespace lumora {
namespace {

double Layers(Driver& game) {
  return InLayers(61, [&] { game.DrawFrame(); });
}

RATIO("A frame of the launch scene, in layers", 8) {
  // Drives the game directly, because BenchGame would first wait for the library and so leave the
  // launch scene behind.
  const TempDir data;
  Driver game({.data_dir = data.path()});
  return Layers(game);
}

// Each screen, once it has had two seconds to settle.
const bool kScreens = AddRatios(
    8,
    {
        {"A frame of the daily puzzle over its tab, in layers",
         {"DailyButtonClick", "OpenDailyArt"}},
        {"A frame of the shop over the menu, in layers", {"ShopButtonClick"}},
        {"A frame of the tutorial over the settings, in layers",
         {"QuestionButtonClick", "TutorialButtonClick"}},
        {"A frame of the photo popup, in layers", {"CreateButtonClick", "StartCreating"}},
        {"A frame of the 2D scene, in layers", {"picture:fox"}},
        {"A frame of the shop over the 2D scene, in layers", {"picture:fox", "OpenPopupShop"}},
        {"A frame of the 3D scene with a small model, in layers", {"picture:rubber_duck"}},
    },
    [](Driver& game) {
      // The game arrives straight after the last tap, with the screen perhaps still opening.
      game.Wait(2);
      return Layers(game);
    });

}  // namespace
}  // namespace lumora
