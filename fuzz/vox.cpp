/*
 * Loads arbitrary bytes as a voxel model and aborts if an accepted one with a voxel chunk has a
 * side outside 1 to 256.
 */
#include <cstdlib>

#include "voxel/model/mv_importer.h"

namespace lumora {

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::optional<MVMainChunk> model = MVImporter::LoadVOXFromData({data, size});
  if (!model || !model->voxelChunk) return 0;
  const IVec3 extents = model->voxelChunk->size();
  for (const int extent : {extents.x, extents.y, extents.z}) {
    if (extent < 1 || extent > 256) std::abort();
  }
  return 0;
}

}  // namespace lumora
