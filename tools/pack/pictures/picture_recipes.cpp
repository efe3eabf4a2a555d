/*
 * Reads pictures from recipe lines: a single glyph turned into pixel art, or a collage. A collage
 * starts with its canvas, and each further line paints over what is there, so the back comes
 * first. Its colours are limited once more at the end, because every band and glyph brings its
 * own.
 */
#include "pack/pictures/picture_recipes.h"

#include <numbers>

#include "engine/image/transform.h"
#include "pack/pictures/pixel_art.h"

namespace lumora::pack {
namespace {

constexpr int kMaxSize = 256;
constexpr int kMaxColors = 64;

// `band COLOUR HEIGHT [SWELL WAVELENGTH CREST]` fills all below a level or wavy line.
void DrawBand(RecipeLine& line, Image& picture) {
  const Color32 color = line.HexColor();
  const float height = line.Number();
  const float swell = line.NumberOr(0);
  // The default of 1 keeps the division below defined for a flat band.
  const float wavelength = line.NumberOr(1);
  const float crest = line.NumberOr(0);
  for (int x = 0; x < picture.width; ++x) {
    // With height 10, swell 2, wavelength 16 and crest 4, the top is 12 at x = 4 and 8 at x = 12.
    // Row 0 is the bottom, and a pixel is filled if its centre lies below the top.
    const double top = height + swell * std::cos(2 * std::numbers::pi * (x - crest) / wavelength);
    for (int y = 0; y < picture.height && y + 0.5 < top; ++y) picture.At(x, y) = color;
  }
}

// Transparent pixels leave the picture as it is, and those beyond its border are dropped, so a
// sprite may hang over any side.
void Stamp(const Image& sprite, int left, int bottom, Image& picture) {
  for (int y = 0; y < sprite.height; ++y) {
    for (int x = 0; x < sprite.width; ++x) {
      if (sprite.At(x, y).a && picture.Contains(left + x, bottom + y)) {
        picture.At(left + x, bottom + y) = sprite.At(x, y);
      }
    }
  }
}

// `GLYPH SIZE COLOURS [mirrored] at X Y [at X Y ...]` places copies by their bottom left corners.
void DrawGlyphs(RecipeLine& line, const EmojiFont& font, Image& picture) {
  Image sprite = ReadGlyphPicture(line, font);
  if (line.Accept("mirrored")) sprite = Mirror(sprite);
  while (line.Accept("at")) {
    const int left = line.Integer(-kMaxSize, kMaxSize);
    const int bottom = line.Integer(-kMaxSize, kMaxSize);
    Stamp(sprite, left, bottom, picture);
  }
}

}  // namespace

Image ReadGlyphPicture(RecipeLine& line, const EmojiFont& font) {
  const std::string glyph = line.Word();
  const std::optional<Image> drawing = font.Render(glyph);
  if (!drawing) line.Fail("the font has no picture for " + glyph);
  // Read in a statement of its own, because the order in which a call's arguments are evaluated is
  // unspecified and the size precedes the colours on the line.
  const int size = line.Integer(1, kMaxSize);
  return Pixelate(*drawing, size, line.Integer(1, kMaxColors));
}

Image ReadCollage(const std::filesystem::path& path, const EmojiFont& font) {
  Image picture;
  int max_colors = 0;
  for (RecipeLine& line : ReadRecipe(path)) {
    if (line.Accept("canvas")) {
      const int size = line.Integer(1, kMaxSize);
      picture = Image(size, size, kBackground);
      max_colors = line.Integer(1, kMaxColors);
    } else if (picture.pixels.empty()) {
      line.Fail("a collage begins with its canvas");
    } else if (line.Accept("band")) {
      DrawBand(line, picture);
    } else {
      DrawGlyphs(line, font, picture);
    }
    line.ExpectEnd();
  }
  TidyColors(picture, max_colors);
  return picture;
}

}  // namespace lumora::pack
