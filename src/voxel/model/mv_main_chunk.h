#pragma once

#include <array>
#include <glm/ext/vector_int3.hpp>
#include <memory>
#include <vector>

#include "engine/core/color.h"

namespace lumora {

using IVec3 = glm::ivec3;
using VoxPalette = std::array<Color, 256>;

// A grid of colour indices, y up. 0 is an empty cell, and index c shows palette entry c - 1.
class MVVoxelChunk {
 public:
  explicit MVVoxelChunk(IVec3 size) : size_(size), voxels(size_t(size.x) * size.y * size.z) {}

  IVec3 size() const { return size_; }
  bool Contains(IVec3 cell) const {
    return cell.x >= 0 && cell.y >= 0 && cell.z >= 0 && cell.x < size_.x && cell.y < size_.y &&
           cell.z < size_.z;
  }
  // All around the grid is empty.
  uint8_t At(IVec3 cell) const { return Contains(cell) ? voxels[Offset(cell)] : 0; }
  void Set(IVec3 cell, uint8_t color_index) { voxels[Offset(cell)] = color_index; }

 private:
  size_t Offset(IVec3 cell) const { return (size_t(cell.x) * size_.y + cell.y) * size_.z + cell.z; }

  IVec3 size_;
  std::vector<uint8_t> voxels;
};

// A model as it was read from a ".vox" file.
struct MVMainChunk {
  static const VoxPalette& defaultPalatte();

  // None when the file has no SIZE chunk.
  std::shared_ptr<MVVoxelChunk> voxelChunk;
  VoxPalette palatte = defaultPalatte();

  // The cube builder fills these: the palette position of each colour number, and the cubes that
  // each position colours.
  std::vector<int> usedPallate;
  std::array<int, 256> colorCountArray{};
};

}  // namespace lumora
