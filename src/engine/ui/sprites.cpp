#include "engine/ui/sprites.h"

#include <map>

#include "engine/core/resources.h"
#include "engine/core/run_store.h"
#include "engine/image/emoji_font.h"
#include "engine/ui/font.h"

namespace lumora::Sprites {
namespace {

constexpr int kIconSide = 96;

struct Cache {
  EmojiFont emoji_font{Resources::Path("fonts/emoji.ttf")};
  std::map<std::string, TexturePtr> textures;
};

}  // namespace

TexturePtr Emoji(const std::string& emoji) {
  Cache& cache = PerRun<Cache>();
  TexturePtr& texture = cache.textures[emoji];
  if (texture) return texture;
  std::optional<Image> image = cache.emoji_font.Render(emoji);
  if (!image) throw std::invalid_argument("the emoji font has no " + emoji);
  return texture = Texture::Make(std::move(*image), Filter::Mipmapped);
}

TexturePtr Icon(const std::string& name) {
  TexturePtr& texture = PerRun<Cache>().textures[name];
  if (texture) return texture;
  const Font& font = Font::ForIcons();
  const Font::Line line = font.Shape(name);
  if (line.glyphs.size() != 1) throw std::invalid_argument("the icon font has no " + name);

  const Patch patch = font.Rasterise(line.glyphs[0].index, kIconSide, 0);
  Image image(kIconSide, kIconSide, {255, 255, 255, 0});
  for (int y = 0; y < patch.image.height; ++y) {
    for (int x = 0; x < patch.image.width; ++x) {
      const IVec2 at = patch.offset + IVec2(x, y);
      if (image.Contains(at.x, at.y)) image.At(at.x, at.y) = patch.image.At(x, y);
    }
  }
  return texture = Texture::Make(std::move(image), Filter::Mipmapped);
}

}  // namespace lumora::Sprites
