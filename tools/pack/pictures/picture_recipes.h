#pragma once

#include "engine/image/emoji_font.h"
#include "pack/recipe.h"

namespace lumora::pack {

// Reads `GLYPH SIZE COLOURS` from the line.
Image ReadGlyphPicture(RecipeLine& line, const EmojiFont& font);

// A picture put together from bands of colour and glyphs, back to front.
Image ReadCollage(const std::filesystem::path& path, const EmojiFont& font);

}  // namespace lumora::pack
