#pragma once

#include "engine/core/bytes.h"
#include "voxel/model/vox_cubes.h"

namespace lumora::Loader3D {

inline constexpr size_t kMostCubes = 100'000;

struct Loaded {
  MVMainChunk MV;
  // Those of the numbers 1, 2, ...; no two are alike.
  std::vector<Color> colors;
  std::unique_ptr<VoxCubes> cubes;
};

// Makes a numbered cube of each visible voxel of a ".vox" file. A file that gives none, or too
// many, is logged and gives nothing.
std::optional<Loaded> Load(ByteView data);

// The selected colour number.
int& CurrentIndex();

}  // namespace lumora::Loader3D
