#pragma once

#include "scenes/kit/ui.h"
#include "screens/tiles/chip.h"
#include "screens/tiles/image_preview.h"
#include "screens/tiles/preview_grid.h"

// What the picture grids and the suggestions are built from.
namespace lumora {

// A view that fills `parent`.
PictureView& BuildPictureView(Ui parent);
// Sparkles all over `parent`; hidden at first.
Ui Glitter(Ui parent);

// Fills the square `root`, which carries `tile`, with the card, the picture and the marks.
// `mark_scale` is for tiles smaller than a grid's.
void BuildTile(Ui root, PictureTile& tile, float mark_scale = 1);
void BuildImagePreview(Ui root, ImagePreview& tile, float mark_scale = 1);

// The pooled template of a grid's row; `build_tile` adds a tile to the node it is given.
Template RowTemplate(std::string name, PictureTile& (*build_tile)(Ui));
// Makes `root` a grid of such rows. `empty_state` is hidden until the grid is filled with nothing.
PreviewGrid& BuildGrid(Ui root, std::string row_template, Ui empty_state);

inline constexpr float kChipRowHeight = 126;
inline constexpr char kChip[] = "ItemCategory";
Template ChipTemplate(std::string name, Color color);
// Along the top of `parent`.
ChipRow& BuildChipRow(Ui parent);

}  // namespace lumora
