#pragma once

#include "engine/render/graphic.h"
#include "engine/ui/font.h"

namespace lumora {

enum class Align { Left, Center, Right };

// Text centred in the height of its node's rectangle. It is never clipped: where it would not fit
// it is drawn smaller, down to `min_size`. A rectangle without width sets no limit.
class Text : public Graphic {
 public:
  // The width of the longest line at the full size.
  float PreferredWidth() const;

  void Draw(const DrawContext& context) override;

  std::string text;
  Font* font = &Font::ForText();
  float size = 40;
  float min_size = 16;
  Align align = Align::Center;
  // Breaks lines at blanks as well as at line feeds.
  bool wraps = false;
  // Keeps the node as wide as the text.
  bool sets_width = false;

 private:
  struct Request {
    std::string text;
    const Font* font = nullptr;
    float size = 0;
    Vec2 box{0};
  };

  void Layout() override;
  void Arrange(Vec2 box);
  // `limit` is in ems; 0 breaks at line feeds only.
  std::vector<Font::Line> BreakLines(float limit) const;

  Request arranged_;
  std::vector<Font::Line> lines_;
  float drawn_size_ = 0;
};

}  // namespace lumora
