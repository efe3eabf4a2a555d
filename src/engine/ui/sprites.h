#pragma once

#include <string>

#include "engine/render/texture.h"

// Square pictures, most of them from the installed fonts, each made once for the run.
namespace lumora::Sprites {

// One colour emoji: "💎".
TexturePtr Emoji(const std::string& emoji);
// One white icon by its name, for where a texture is needed in place of text: "favorite".
TexturePtr Icon(const std::string& name);
// A white star of four points in a faint glow.
TexturePtr Sparkle();

}  // namespace lumora::Sprites
