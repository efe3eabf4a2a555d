/*
 * Loads fonts by name, shapes text with HarfBuzz and draws single glyphs with FreeType. Shape
 * measures in ems and knows no pixel size. The size comes in with InAtlas, which rounds it, builds
 * a key and has Rasterise run when the atlas lacks that glyph.
 */
#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <map>

#include "engine/core/resources.h"
#include "engine/core/run_store.h"

namespace lumora {
namespace {

// Sizes and shifts are kept to quarter pixels, so that a glyph has few forms in the atlas.
constexpr float kQuarters = 4;

struct LoadedFonts {
  std::vector<std::unique_ptr<Font>> fonts;
  std::map<std::string, Font*> by_name;
};

}  // namespace

struct Font::Face {
  ~Face() {
    hb_font_destroy(shaper);
    // Also frees the faces opened from the library, so outlines needs no call of its own.
    FT_Done_FreeType(library);
  }

  FT_Library library = nullptr;
  FT_Face outlines = nullptr;
  hb_font_t* shaper = nullptr;
};

Font& Font::Load(const std::string& name) {
  LoadedFonts& loaded = PerRun<LoadedFonts>();
  if (const auto known = loaded.by_name.find(name); known != loaded.by_name.end()) {
    return *known->second;
  }
  std::optional<Bytes> file = Resources::Read("fonts/" + name + ".ttf");
  if (!file && name == "text") throw std::runtime_error("the text font is missing");
  if (file) loaded.fonts.push_back(std::make_unique<Font>(std::move(*file), loaded.fonts.size()));
  // A missing font is remembered as the text font under the name asked for, so its file is not
  // looked for again.
  return *(loaded.by_name[name] = file ? loaded.fonts.back().get() : &ForText());
}

Font::Font(Bytes file, int id) : file_(std::move(file)), face_(std::make_unique<Face>()), id_(id) {
  if (FT_Init_FreeType(&face_->library) ||
      FT_New_Memory_Face(face_->library, file_.data(), FT_Long(file_.size()), 0,
                         &face_->outlines)) {
    throw std::runtime_error("a font cannot be read");
  }
  // Neither library copies the bytes, so file_ must stay in place and unchanged for as long as
  // face_ is used.
  hb_blob_t* blob = hb_blob_create(AsText(file_).data(), unsigned(file_.size()),
                                   HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  hb_face_t* face = hb_face_create(blob, 0);
  face_->shaper = hb_font_create(face);
  // The font holds its own reference to the face, and the face to the blob, so these calls give up
  // just the local ones.
  hb_face_destroy(face);
  hb_blob_destroy(blob);

  // Letters are centred on their capitals. Icons fill the em, and nothing hangs below them.
  FT_Face outlines = face_->outlines;
  // FreeType returns 0 on success. Unscaled metrics are in font units: capitals 1400 high in an em
  // of 2000 give a middle of 0.35.
  if (outlines->descender < 0 && !FT_Load_Char(outlines, 'H', FT_LOAD_NO_SCALE)) {
    middle_ = float(outlines->glyph->metrics.height) / 2 / float(outlines->units_per_EM);
  }
}

Font::~Font() = default;

Font::Line Font::Shape(std::string_view text) const {
  const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer(hb_buffer_create(),
                                                                    hb_buffer_destroy);
  hb_buffer_add_utf8(buffer.get(), text.data(), int(text.size()), 0, -1);
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(face_->shaper, buffer.get(), nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  const float em = face_->outlines->units_per_EM;
  Line line;
  for (unsigned i = 0; i < count; ++i) {
    const Vec2 offset = Vec2(places[i].x_offset, places[i].y_offset) / em;
    line.glyphs.push_back({glyphs[i].codepoint, offset + Vec2(line.width, 0)});
    line.width += float(places[i].x_advance) / em;
  }
  return line;
}

Patch Font::Rasterise(uint32_t glyph, float pixel_size, float shift) const {
  FT_Face outlines = face_->outlines;
  FT_Vector delta{RoundToInt(shift * 64), 0};
  // The transform stays set on the face, so each call sets its own. The shift is in 64ths of a
  // pixel: 0.25 becomes 16.
  FT_Set_Transform(outlines, nullptr, &delta);
  // At 72 dpi a point is a pixel, so the size in 64ths of a point is also one in pixels.
  if (FT_Set_Char_Size(outlines, 0, RoundToInt(pixel_size * 64), 72, 72) ||
      FT_Load_Glyph(outlines, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING)) {
    return {};
  }
  const FT_Bitmap& bitmap = outlines->glyph->bitmap;
  // bitmap_top runs from the baseline up to the top row, so a top of 10 with 14 rows puts the
  // lower edge at -4.
  Patch patch{Image(int(bitmap.width), int(bitmap.rows)),
              {outlines->glyph->bitmap_left, outlines->glyph->bitmap_top - int(bitmap.rows)}};
  for (int y = 0; y < patch.image.height; ++y) {
    // FreeType's first row is the top one, while row 0 of a patch is its bottom.
    const uint8_t* row = bitmap.buffer + ptrdiff_t(patch.image.height - 1 - y) * bitmap.pitch;
    for (int x = 0; x < patch.image.width; ++x) patch.image.At(x, y) = {255, 255, 255, row[x]};
  }
  return patch;
}

Atlas::Entry Font::InAtlas(uint32_t glyph, float pixel_size, float shift) const {
  const int size = RoundToInt(pixel_size * kQuarters), step = int(shift * kQuarters);
  // From the top: 8 bits of font id, 8 of shift, 16 of size and 32 of glyph. Ids must stay below
  // 256 and sizes below 16384 pixels, or keys run into each other.
  const uint64_t key = uint64_t(id_) << 56 | uint64_t(step) << 48 | uint64_t(size) << 32 | glyph;
  return Atlas::Get().Find(
      key, [&] { return Rasterise(glyph, float(size) / kQuarters, float(step) / kQuarters); });
}

}  // namespace lumora
