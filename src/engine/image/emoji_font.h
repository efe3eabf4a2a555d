#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/image/image.h"

namespace lumora {

// The pictures of a colour bitmap font.
class EmojiFont {
 public:
  // Throws when the file is not such a font.
  explicit EmojiFont(const std::string& path);
  ~EmojiFont();

  // One emoji (a UTF-8 sequence) centred in a square image at the font's own size. Transparent
  // pixels carry the colour of the shape beside them, so that filtering leaves no dark rim.
  std::optional<Image> Render(std::string_view emoji) const;

 private:
  struct Face;
  std::unique_ptr<Face> face_;
};

}  // namespace lumora
