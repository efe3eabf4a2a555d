/*
 * Turns the bytes of a ".vox" file into cubes that carry colour numbers. Load has the importer
 * read the model, gathers the cells that can be seen, and refuses a model with none or too many.
 * BuildCubes then counts the cubes of each palette position, by which NumberColors tells used
 * entries from unused ones, and makes the cubes from the numbers it gets back.
 */
#include "voxel/model/loader_3d.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/run_store.h"
#include "voxel/model/mv_importer.h"

namespace lumora::Loader3D {
namespace {

constexpr IVec3 kNeighbours[] = {{0, 1, 0},  {0, -1, 0}, {0, 0, 1},
                                 {0, 0, -1}, {1, 0, 0},  {-1, 0, 0}};

struct Selection {
  int number = 0;
};

// A filled cell is visible when at least one of its six face neighbours is empty. Cells beyond the
// edge read as empty, so a filled cell at the border always passes.
bool IsVoxelVisible(const MVVoxelChunk& grid, IVec3 cell) {
  return grid.At(cell) &&
         std::ranges::any_of(kNeighbours, [&](IVec3 step) { return !grid.At(cell + step); });
}

// Saved progress depends on this order. It stops once there are too many.
std::vector<IVec3> VisibleCells(const MVVoxelChunk& grid) {
  std::vector<IVec3> cells;
  for (int x = 0; x < grid.size().x && cells.size() <= kMostCubes; ++x) {
    for (int y = 0; y < grid.size().y; ++y) {
      for (int z = 0; z < grid.size().z; ++z) {
        if (IsVoxelVisible(grid, {x, y, z})) cells.emplace_back(x, y, z);
      }
    }
  }
  return cells;
}

// Numbers the used palette entries in their order and gives the number of each position. An entry
// with the colour of an earlier one takes its number and hands it its cubes.
std::array<int, 256> NumberColors(MVMainChunk& model, std::vector<Color>& colors) {
  std::array<int, 256> numbers{};
  for (int position = 0; position < int(numbers.size()); ++position) {
    // The count is taken out first so that a merged position ends at 0. If the first used colour
    // is at positions 3 and 7, with 5 and 2 cubes, both get number 1, position 3 ends with 7 cubes
    // and position 7 with 0.
    const int count = std::exchange(model.colorCountArray[position], 0);
    if (count == 0) continue;
    const Color color = model.palatte[position] == kClear ? kBlack : model.palatte[position];
    const size_t place = std::ranges::find(colors, color) - colors.begin();
    if (place == colors.size()) {
      colors.push_back(color);
      model.usedPallate.push_back(position);
    }
    model.colorCountArray[model.usedPallate[place]] += count;
    numbers[position] = int(place) + 1;
  }
  return numbers;
}

Loaded BuildCubes(MVMainChunk model, const std::vector<IVec3>& cells) {
  const MVVoxelChunk& grid = *model.voxelChunk;
  for (const IVec3 cell : cells) ++model.colorCountArray[grid.At(cell) - 1];
  std::vector<Color> colors;
  const auto numbers = NumberColors(model, colors);

  std::vector<VoxCubeItem> items;
  items.reserve(cells.size());
  for (const IVec3 cell : cells) {
    // Each cell was counted above, so its position has a number of at least 1.
    const int number = numbers[grid.At(cell) - 1];
    items.push_back({cell, number, colors[number - 1]});
  }
  Log::Info("Cube Items count = {}", items.size());
  // The cubes take their share of the grid before the model is moved away.
  auto cubes = std::make_unique<VoxCubes>(model, std::move(items));
  return {std::move(model), std::move(colors), std::move(cubes)};
}

}  // namespace

std::optional<Loaded> Load(ByteView data) {
  std::optional<MVMainChunk> model = MVImporter::LoadVOXFromData(data);
  if (!model || !model->voxelChunk) {
    Log::Error("[Loader3D] Invalid file data");
    return std::nullopt;
  }
  const std::vector<IVec3> cells = VisibleCells(*model->voxelChunk);
  if (cells.empty() || cells.size() > kMostCubes) {
    Log::Error("[Loader3D] A model needs from 1 to {} visible cubes", kMostCubes);
    return std::nullopt;
  }
  return BuildCubes(std::move(*model), cells);
}

int& CurrentIndex() { return PerRun<Selection>().number; }

}  // namespace lumora::Loader3D
