#pragma once

#include "coloring2d/screen/game_screen.h"
#include "scenes/kit/ui.h"

// The frame that the 2D and the 3D game screen share.
namespace lumora {

// The places of a game screen that its scene may add to.
struct GameBars {
  // Fills the screen behind the bars: for the receiver of fingers.
  Ui work_area;
  // The space between the bars once they have come in.
  Ui picture_space;
  // The same space as it moves with the bars: for controls that float over the picture.
  Ui overlay;
  Ui top_bar;
  Ui progress_bar;
  Ui gem_bar;
  // Above the palette; without height unless it was asked for.
  Ui tool_row;
};

struct GameBarsOptions {
  bool has_tool_row = false;
  // Without it the gem counter only shows the balance.
  std::optional<Handler> open_shop;
};

// Builds the bars and the ColorsPanel into the screen's node, which stays hidden until it is
// opened. `camera` is the one that looks at the picture.
GameBars BuildGameBars(GameScreen& screen, Camera& camera, GameBarsOptions options = {});

// Covers the screen while a premium picture is unlocked; hidden at first.
Ui BuildPremiumCover(Ui root);

// Gives a control a shadow deep enough to lift it off the picture.
Ui Floating(Ui control);

// The palette's button and the splashes of paint.
void AddPaletteTemplates(std::vector<Template>& pooled);

}  // namespace lumora
