#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/bytes.h"

// The read-only files that ship with the game: shaders, fonts, sounds, texts.
namespace lumora::Resources {

void SetRoot(std::string folder);
std::string Path(std::string_view name);
std::optional<Bytes> Read(std::string_view name);

}  // namespace lumora::Resources
