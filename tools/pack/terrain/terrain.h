#pragma once

#include <filesystem>

#include "engine/image/image.h"

namespace lumora::pack {

// Paints a landscape seen from above, back to front as its recipe lists it.
Image PaintTerrain(const std::filesystem::path& recipe);

}  // namespace lumora::pack
