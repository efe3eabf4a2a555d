#pragma once

#include <filesystem>

#include "pack/models/model.h"

namespace lumora::pack {

// Builds a model from a recipe of coloured solids.
Model Sculpt(const std::filesystem::path& recipe);

}  // namespace lumora::pack
