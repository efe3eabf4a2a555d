#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "voxel/model/color_settings.h"
#include "voxel/model/mv_main_chunk.h"

namespace lumora {

// One visible voxel.
struct VoxCubeItem {
  IVec3 cell;
  // Its colour number, from 1.
  int ColorIndex;
  lumora::Color Color;
  bool isColored = false;
  // Set while it flashes after a wrong touch.
  std::optional<Color32> flash;
};

enum class TouchResult { AlreadyColored = -1, WrongNumber = 0, Colored = 1 };

// The cubes of one model. They have edges of 1, and the grid is centred on the world's origin.
class VoxCubes : public Object {
 public:
  // `items` are ordered by x, then y, then z.
  VoxCubes(const MVMainChunk& model, std::vector<VoxCubeItem> items);

  // In the order in which their progress is saved.
  const std::vector<VoxCubeItem>& items() const { return items_; }
  const MVVoxelChunk& grid() const { return *grid_; }
  Vec3 Center(const VoxCubeItem& cube) const;
  // The index of the first cube on the ray.
  std::optional<size_t> Pick(const Ray& ray) const;

  // Colours the cube when it has that number, and otherwise makes it flash.
  TouchResult TochCubeItem(size_t index, int selected_number);
  void SetSuccessColorCube(size_t index);

  // With the index of the cube.
  Event<size_t> OnLookChanged;
  // The open cubes of this number stand out; 0 for none.
  int highlighted_number = 0;
  Color highlight_color;
  // From 0, no numbers, to 1.
  float depth_fade = 0;

 private:
  size_t IndexAt(IVec3 cell) const;
  void Flash(size_t index, Color color);

  std::shared_ptr<const MVVoxelChunk> grid_;
  std::vector<VoxCubeItem> items_;
  ColorSettings _colorSettings;
};

}  // namespace lumora
