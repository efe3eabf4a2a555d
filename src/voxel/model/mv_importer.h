#pragma once

#include <optional>

#include "engine/core/bytes.h"
#include "voxel/model/mv_main_chunk.h"

namespace lumora::MVImporter {

// Reads a MagicaVoxel file; of several models it keeps the last. A damaged file is logged and gives
// nothing.
std::optional<MVMainChunk> LoadVOXFromData(ByteView data);

}  // namespace lumora::MVImporter
