/*
 * Counts a picture's cells one by one, either in the 2D or 3D session that is open or in a saved
 * work.
 */
#include "soak/progress.h"

#include "coloring2d/palette/colors_panel.h"
#include "coloring2d/picture/cell_rules.h"
#include "coloring2d/session/new_workbook_manager.h"
#include "engine/image/codecs.h"
#include "voxel/session/game_controller.h"

namespace lumora {

std::optional<Recount> RecountOpenPicture() {
  const ColorsPanel* palette = ColorsPanel::Existing();
  if (!palette || !palette->CellsLeft()) return std::nullopt;

  Recount count;
  // Without a 2D session the palette is taken to belong to a 3D one, so the check for a palette
  // has to come first.
  if (const auto& session = NewWorkbookManager::Instance()) {
    const NumberColoring& picture = session->NumberColoring();
    const Image& cells = picture.GetFullTexture()->image();
    for (int y = 0; y < cells.height; ++y) {
      for (int x = 0; x < cells.width; ++x) {
        // Pixels that are not for colouring go into neither count.
        if (IsToColor(cells.At(x, y))) ++(picture.IsOpen({x, y}) ? count.open : count.coloured);
      }
    }
  } else {
    for (const VoxCubeItem& cube : GameController::Instance().Cubes()->items()) {
      ++(cube.isColored ? count.coloured : count.open);
    }
  }
  return count;
}

int ColouredCells(const ISavedWorkData& work) {
  if (const auto* work_3d = dynamic_cast<const SavedWorkData3D*>(&work)) {
    return int(std::ranges::count(work_3d->Progress, true));
  }
  // A 2D work has no flags to count, so the pixels of its preview stand for its cells.
  const Image progress = DecodeImage(work.Preview).value();
  return int(std::ranges::count_if(progress.pixels, IsToColor));
}

}  // namespace lumora
