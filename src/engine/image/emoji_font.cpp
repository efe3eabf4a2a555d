/*
 * Turns one emoji into a square image: HarfBuzz shapes the UTF-8 sequence to a glyph, FreeType
 * loads its bitmap, and the pixels become straight alpha, bottom row first, before padding and
 * bleeding. Shaping and loading share one FreeType face, sized once in the constructor. Each load
 * replaces the bitmap in the face's glyph slot, so the pixels are copied out and a const render
 * still changes shared state.
 */
#include "engine/image/emoji_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>

#include <stdexcept>
#include <utility>

#include "engine/image/transform.h"

namespace lumora {
namespace {

// Reaches far enough for the filter of a sprite drawn at an eighth of its size.
constexpr int kBleedWidth = 8;

// The one glyph that the whole sequence stands for, or 0.
unsigned Shape(hb_font_t* font, std::string_view emoji) {
  const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(),
                                                                          hb_buffer_destroy);
  hb_buffer_add_utf8(buffer.get(), emoji.data(), int(emoji.size()), 0, -1);
  // Variation selectors and the like would otherwise stay as invisible glyphs and push the count
  // above 1.
  hb_buffer_set_flags(buffer.get(), HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(font, buffer.get(), nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
  // A sequence that the font cannot join comes out as several glyphs. Index 0 is also the font's
  // own "missing" glyph, so one test covers both.
  return count == 1 ? glyphs[0].codepoint : 0;
}

// FreeType gives premultiplied BGRA, top row first.
Image ToImage(const FT_Bitmap& bitmap) {
  Image image(int(bitmap.width), int(bitmap.rows));
  for (int y = 0; y < image.height; ++y) {
    const uint8_t* bgra = bitmap.buffer + (image.height - 1 - y) * bitmap.pitch;
    for (int x = 0; x < image.width; ++x, bgra += 4) {
      const uint8_t alpha = bgra[3];
      if (alpha == 0) continue;
      const auto straight = [&](int v) {
        // With rounding, 64 at alpha 128 gives (16320 + 64) / 128 = 128. The cap holds a channel
        // that exceeds its alpha.
        return uint8_t(std::min(255, (v * 255 + alpha / 2) / alpha));
      };
      image.At(x, y) = {straight(bgra[2]), straight(bgra[1]), straight(bgra[0]), alpha};
    }
  }
  return image;
}

// Spreads the shape's colours outwards, ring by ring, leaving alpha as it is.
void Bleed(Image& image) {
  struct Point {
    int x, y;
  };
  std::vector<uint8_t> has_color(image.pixels.size());
  std::vector<Point> ring;
  const auto reach = [&](Point p) {
    // Marked when queued, so that a pixel enters only one ring.
    has_color[p.y * image.width + p.x] = true;
    ring.push_back(p);
  };
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.At(x, y).a > 0) reach({x, y});
    }
  }
  for (int step = 0; step < kBleedWidth; ++step) {
    // The ring is emptied first, because `reach` fills it with the next one during the walk.
    for (const auto [x, y] : std::exchange(ring, {})) {
      const Color32 c = image.At(x, y);
      for (const Point next : {Point{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
        if (!image.Contains(next.x, next.y) || has_color[next.y * image.width + next.x]) continue;
        image.At(next.x, next.y) = {c.r, c.g, c.b, 0};
        reach(next);
      }
    }
  }
}

}  // namespace

struct EmojiFont::Face {
  ~Face() {
    // The shaper holds a reference to the face, so it goes before the library.
    hb_font_destroy(shaper);
    FT_Done_FreeType(library);  // Frees the face too.
  }

  FT_Library library = nullptr;
  FT_Face face = nullptr;
  hb_font_t* shaper = nullptr;
};

EmojiFont::EmojiFont(const std::string& path) : face_(std::make_unique<Face>()) {
  if (FT_Init_FreeType(&face_->library) != 0 ||
      FT_New_Face(face_->library, path.c_str(), 0, &face_->face) != 0 ||
      !FT_HAS_COLOR(face_->face) || FT_Select_Size(face_->face, 0) != 0) {
    throw std::runtime_error("Not a colour bitmap font: " + path);
  }
  face_->shaper = hb_ft_font_create_referenced(face_->face);
}

EmojiFont::~EmojiFont() = default;

std::optional<Image> EmojiFont::Render(std::string_view emoji) const {
  const unsigned glyph = Shape(face_->shaper, emoji);
  if (glyph == 0 || FT_Load_Glyph(face_->face, glyph, FT_LOAD_COLOR) != 0) return std::nullopt;
  const FT_Bitmap& bitmap = face_->face->glyph->bitmap;
  // Glyphs without a colour bitmap end here; ToImage reads four bytes a pixel.
  if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) return std::nullopt;

  const Image shape = ToImage(bitmap);
  const int side = std::max(shape.width, shape.height);
  // A 136 by 128 shape gets y = -4, which adds four rows below and four above.
  Image square = Crop(shape, (shape.width - side) / 2, (shape.height - side) / 2, side, side);
  Bleed(square);
  return square;
}

}  // namespace lumora
