/*
 * Makes a picture the first time it is asked for and hands out the kept texture afterwards. Emoji
 * and Icon keep theirs in one map by their text, Sparkle in a slot of its own. A slot is filled
 * only once its texture is made.
 */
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
  TexturePtr sparkle;
};

}  // namespace

TexturePtr Emoji(const std::string& emoji) {
  Cache& cache = PerRun<Cache>();
  // A throw below leaves this entry empty, so the next call tries again.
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
  // A name the font knows shapes into a single glyph; any other count is refused.
  if (line.glyphs.size() != 1) throw std::invalid_argument("the icon font has no " + name);

  const Patch patch = font.Rasterise(line.glyphs[0].index, kIconSide, 0);
  // White even where transparent, so that averaging texels for the smaller mipmaps does not darken
  // the icon's rim.
  Image image(kIconSide, kIconSide, {255, 255, 255, 0});
  for (int y = 0; y < patch.image.height; ++y) {
    for (int x = 0; x < patch.image.width; ++x) {
      const IVec2 at = patch.offset + IVec2(x, y);
      if (image.Contains(at.x, at.y)) image.At(at.x, at.y) = patch.image.At(x, y);
    }
  }
  return texture = Texture::Make(std::move(image), Filter::Mipmapped);
}

TexturePtr Sparkle() {
  TexturePtr& texture = PerRun<Cache>().sparkle;
  if (texture) return texture;
  Image image(kIconSide, kIconSide);
  for (int y = 0; y < kIconSide; ++y) {
    for (int x = 0; x < kIconSide; ++x) {
      const Vec2 at = glm::abs((Vec2(x, y) + 0.5f) * 2.f / float(kIconSide) - 1.f);
      // The star reaches 1 along each axis but only about 0.28 in x and y on the diagonal, which
      // makes the four points. The factor 14 sharpens its rim.
      const float star = Clamp01(14 * (1 - std::pow(at.x, 0.55f) - std::pow(at.y, 0.55f)));
      const float glow = 0.5f * glm::smoothstep(0.f, 0.7f, 0.7f - glm::length(at));
      image.At(x, y) = kWhite.WithAlpha(std::max(star, glow)).To32();
    }
  }
  return texture = Texture::Make(std::move(image), Filter::Mipmapped);
}

}  // namespace lumora::Sprites
