/*
 * Breaks a string into shaped lines, shrinks them to fit and draws each glyph as a quad from the
 * atlas. Layout and Draw both go through Arrange, which leaves its result in lines_ and
 * drawn_size_ and returns early for a repeated request. Widths and offsets stay in ems until a
 * size multiplies them.
 */
#include "engine/ui/text.h"

namespace lumora {
namespace {

constexpr float kLineHeight = 1.3f;
// From this size on, a glyph on a whole pixel looks as well spaced as one between two.
constexpr float kLargePixelSize = 48;

float Widest(const std::vector<Font::Line>& lines) {
  float widest = 0;
  for (const Font::Line& line : lines) widest = std::max(widest, line.width);
  return widest;
}

// The length of the longest start of `text` that ends before a blank and fits, or of its first
// word.
size_t FittingLength(const Font& font, std::string_view text, float limit) {
  size_t length = std::min(text.find(' '), text.size());
  while (length < text.size()) {
    const size_t longer = std::min(text.find(' ', length + 1), text.size());
    // The first word is not measured, so one wider than the limit is returned whole and left for
    // Arrange to shrink.
    if (font.Shape(text.substr(0, longer)).width > limit) break;
    length = longer;
  }
  return length;
}

}  // namespace

float Text::PreferredWidth() const { return Widest(BreakLines(0)) * size; }

void Text::Draw(const DrawContext& context) {
  const Color32 tint = context.Tinted(color);
  if (text.empty() || tint.a == 0) return;
  Arrange(sets_width ? Vec2(0) : context.rect.Size());

  const Mat4 matrix = PixelMatrix(context);
  const float em = drawn_size_ * context.pixels_per_unit;
  const float side = float(align) / 2;
  const float anchor = (context.rect.x + context.rect.width * side) * context.pixels_per_unit;
  // The first baseline lies above the middle by half the height of the further lines, 1.3 ems for
  // three lines; middle() then centres the letters themselves.
  float baseline = context.rect.Center().y * context.pixels_per_unit +
                   (float(lines_.size() - 1) * kLineHeight / 2 - font->middle()) * em;

  for (const Font::Line& line : lines_) {
    for (const Font::Glyph& glyph : line.glyphs) {
      const float x = anchor + (glyph.offset.x - line.width * side) * em;
      const bool large = em >= kLargePixelSize;
      // A small glyph keeps its fraction: x 10.3 gives a pen at 10 and a shift of 0.3.
      const Vec2 pen{large ? std::round(x) : std::floor(x),
                     std::round(baseline + glyph.offset.y * em)};
      const Atlas::Entry entry = font->InAtlas(glyph.index, em, large ? 0 : x - pen.x);
      if (entry.box.IsEmpty()) continue;
      const Rect area = Rect::Between(pen + entry.box.Min(), pen + entry.box.Max());
      context.list->AddQuad(MakeQuad(matrix, area, entry.uv, tint), Atlas::Get().texture(), nullptr,
                            context.clip);
    }
    baseline -= kLineHeight * em;
  }
}

void Text::Layout() {
  if (!sets_width) return;
  // The same box that Draw passes, so Draw can reuse the result. Without a width nothing shrinks,
  // hence the full `size` below.
  Arrange(Vec2(0));
  node().SetSize({Widest(lines_) * size, node().Size().y});
}

void Text::Arrange(Vec2 box) {
  if (arranged_.text == text && arranged_.font == font && arranged_.size == size &&
      arranged_.box == box) {
    return;
  }
  arranged_ = {text, font, size, box};
  // Rounding down gives sizes such as 40, 38, 36 and 34, and the loop ends at `min_size` even if
  // the text still does not fit.
  for (drawn_size_ = size;; drawn_size_ = std::max(std::floor(drawn_size_ * 0.95f), min_size)) {
    lines_ = BreakLines(wraps ? box.x / drawn_size_ : 0);
    const float height = (float(lines_.size() - 1) * kLineHeight + 1) * drawn_size_;
    const bool too_wide = Widest(lines_) * drawn_size_ > box.x + 0.5f;
    const bool too_high = wraps && height > box.y;
    if (box.x <= 0 || drawn_size_ <= min_size || (!too_wide && !too_high)) return;
  }
}

std::vector<Font::Line> Text::BreakLines(float limit) const {
  std::vector<Font::Line> lines;
  // With `<=`, an empty text or the end after a line feed still gives a line. Draw and Arrange
  // subtract 1 from the count and rely on there being one.
  for (size_t at = 0; at <= text.size();) {
    const std::string_view rest = std::string_view(text).substr(at, text.find('\n', at) - at);
    const size_t length = limit > 0 ? FittingLength(*font, rest, limit) : rest.size();
    lines.push_back(font->Shape(rest.substr(0, length)));
    // Steps over the blank or line feed that ended the line.
    at += length + 1;
  }
  return lines;
}

}  // namespace lumora
