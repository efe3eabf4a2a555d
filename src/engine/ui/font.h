#pragma once

#include <string>
#include <vector>

#include "engine/ui/atlas.h"

namespace lumora {

// An outline font. Lengths are in ems unless they say otherwise.
class Font {
 public:
  struct Glyph {
    uint32_t index;
    Vec2 offset;
  };
  struct Line {
    std::vector<Glyph> glyphs;
    float width = 0;
  };

  // The resource fonts/NAME.ttf. A name without a file gives the text font, so that text never
  // disappears.
  static Font& Load(const std::string& name);
  static Font& ForText() { return Load("text"); }
  // Spells each icon as its name: "arrow_back".
  static Font& ForIcons() { return Load("icons"); }

  Font(Bytes file, int id);
  ~Font();

  Line Shape(std::string_view text) const;
  // The height above the baseline that looks like the middle of a line.
  float middle() const { return middle_; }

  // `shift` moves the glyph right by a fraction of a pixel.
  Patch Rasterise(uint32_t glyph, float pixel_size, float shift) const;
  Atlas::Entry InAtlas(uint32_t glyph, float pixel_size, float shift) const;

 private:
  struct Face;

  Bytes file_;
  std::unique_ptr<Face> face_;
  int id_;
  float middle_ = 0.5f;
};

}  // namespace lumora
