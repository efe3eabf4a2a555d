#include "ratio.h"

namespace lumora {
namespace {

double Layers(Driver& game) {
  return InLayers(61, [&] { game.DrawFrame(); });
}

// The screen that those controls lead to from the library.
double LayersAfter(std::initializer_list<const char*> controls) {
  BenchGame game;
  for (const char* control : controls) {
    game->Tap(control);
    game->Wait(2);
  }
  return Layers(*game);
}

RATIO("A frame of the launch scene, in layers", 8) {
  const TempDir data;
  Driver game({.data_dir = data.path()});
  return Layers(game);
}

RATIO("A frame of the daily puzzle over its tab, in layers", 8) {
  return LayersAfter({"DailyButtonClick", "OpenDailyArt"});
}

RATIO("A frame of the shop over the menu, in layers", 8) {
  return LayersAfter({"ShopButtonClick"});
}

RATIO("A frame of the tutorial over the settings, in layers", 8) {
  return LayersAfter({"QuestionButtonClick", "TutorialButtonClick"});
}

RATIO("A frame of the photo popup, in layers", 8) {
  return LayersAfter({"CreateButtonClick", "StartCreating"});
}

RATIO("A frame of the 2D scene, in layers", 8) { return LayersAfter({"picture:fox"}); }

RATIO("A frame of the shop over the 2D scene, in layers", 8) {
  return LayersAfter({"picture:fox", "OpenPopupShop"});
}

RATIO("A frame of the 3D scene with a small model, in layers", 8) {
  return LayersAfter({"picture:rubber_duck"});
}

}  // namespace
}  // namespace lumora
