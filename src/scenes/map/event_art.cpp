/*
 * Loads the event's pictures by name or step number and composes its poster from a background and
 * a table of emoji.
 */
#include "scenes/map/event_art.h"

#include <fmt/core.h>

#include "engine/core/resources.h"

namespace lumora {
namespace {

// In hundredths of the poster's width, from its middle.
struct PosterFigure {
  const char* emoji;
  float x, y, size;
};

constexpr PosterFigure kPosterFigures[] = {
    {"🌋", 9, 12, 19},      {"🌴", -22, 11, 20},    {"🌴", 23, 9, 17},       {"🛖", -6, 6, 16},
    {"🌺", 11, 1, 6},       {"🦩", -15, 0, 10},  {"⛱️", 24, -6, 15}, {"🍹", 14, -11, 7},
    {"🦀", -24, -11, 7}, {"🐚", 2, -14, 4.5f},   {"⛵", -41, 19, 13},     {"🐬", 41, -21, 11},
    {"🐠", -39, -23, 6},    {"☀️", 41, 22, 11}};

}  // namespace

TexturePtr EventTexture(const std::string& name, Filter filter) {
  const std::string file = "Event/" + name + ".png";
  // A missing file becomes empty bytes, so a failed read and a failed decode both end in the
  // exception below, which names the file.
  TexturePtr texture = Texture::Decode(Resources::Read(file).value_or(Bytes()), filter);
  if (!texture) throw std::runtime_error("the resource " + file + " cannot be read");
  return texture;
}

std::string EventPictureId(int step) { return fmt::format("event_summer_{}", step); }

TexturePtr EventPicture(int step) { return EventTexture(EventPictureId(step), Filter::Point); }

Ui EventPoster(Ui parent, float width) {
  const Ui poster = parent.Picture(EventTexture("poster", Filter::Bilinear));
  // The table's figures scale with the poster: at a width of 860 a unit is 8.6, and the volcano of
  // size 19 becomes 163.4. The height follows as 0.6 of the width, here 516.
  const float unit = width / 100;
  for (const auto& [emoji, x, y, size] : kPosterFigures) {
    poster.Emoji(emoji, size * unit).At(Anchor::Center, x * unit, y * unit);
  }
  return poster.Size(width, width * 0.6f);
}

}  // namespace lumora
