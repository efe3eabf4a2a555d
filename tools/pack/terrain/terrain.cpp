/*
 * Runs a text recipe line by line against one sheet. PaintTerrain takes the first line as the
 * sheet's size, scale and ground colour, then hands each later line to Follow, which picks a
 * command by its first word. Area and trail lines paint nothing: they store named outlines that
 * fill, scatter and dots lines look up, so a name must be defined before it is used. Paint goes
 * straight onto the pixels, so later lines cover earlier ones.
 */
#include "pack/terrain/terrain.h"

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <random>

#include "pack/recipe.h"
#include "pack/terrain/sheet.h"

namespace lumora::pack {
namespace {

// --- Small marks, each about `size` wide ---

void Spot(Sheet& sheet, Point at, float size, const Ink& ink) { sheet.Dot(at, size / 2, ink); }

void Patch(Sheet& sheet, Point at, float size, const Ink& ink) {
  sheet.Stroke(at - Point(size / 3, 0), at + Point(size / 3, 0), size / 6, ink);
}

void Tuft(Sheet& sheet, Point at, float size, const Ink& ink) {
  for (const Point tip : {Point(-0.5f, 0.5f), Point(0, 0.75f), Point(0.5f, 0.5f)}) {
    sheet.Stroke(at + Point(tip.x * size / 2, 0), at + tip * size, size / 10, ink);
  }
}

void Flower(Sheet& sheet, Point at, float size, const Ink& ink) {
  for (int petal = 0; petal < 5; ++petal) {
    const float angle = float(petal) * 1.2566f;
    sheet.Dot(at + Point(std::sin(angle), std::cos(angle)) * size * 0.3f, size * 0.2f, ink);
  }
  sheet.Dot(at, size * 0.17f, {{255, 194, 75, 255}});
}

void Wave(Sheet& sheet, Point at, float size, const Ink& ink) {
  sheet.Paint(at - size, at + size, ink, [&](Point point) {
    // From end to end the cosine runs from -2 pi to 2 pi, two full waves. Clamping x makes places
    // beyond an end measure to the end point, which rounds it.
    const float x = std::clamp(point.x - at.x, -size / 2, size / 2);
    const Point crest = at + Point(x, std::cos(x / size * 12.566f) * size / 18);
    return glm::distance(point, crest) - size / 22;
  });
}

// A mound of three lobes, lit from above.
void Bush(Sheet& sheet, Point at, float size, const Ink& ink) {
  constexpr Ink kShade{{20, 70, 60, 255}, 0.16f}, kLight{{255, 255, 220, 255}, 0.2f};
  Patch(sheet, at - Point(0, size * 0.14f), size * 1.15f, kShade);
  // Each lobe is x, y and radius as shares of `size`. The side lobes reach 0.28 + 0.22 = 0.5, half
  // the width.
  for (const glm::vec3 lobe : {glm::vec3(0, 0.14f, 0.32f), {-0.28f, 0, 0.22f}, {0.28f, 0, 0.22f}}) {
    sheet.Dot(at + Point(lobe) * size, lobe.z * size, ink);
  }
  sheet.Stroke(at - Point(size * 0.28f, 0), at + Point(size * 0.28f, 0), size * 0.22f, ink);
  sheet.Dot(at + Point(-0.07f, 0.24f) * size, size * 0.15f, kLight);
  sheet.Dot(at + Point(0.27f, 0.07f) * size, size * 0.09f, kLight);
}

struct Mark {
  std::string_view name;
  void (*draw)(Sheet&, Point, float, const Ink&);
};

constexpr Mark kMarks[] = {{"spot", Spot},     {"patch", Patch}, {"tuft", Tuft},
                           {"flower", Flower}, {"wave", Wave},   {"bush", Bush}};

// --- Reading ---

Point ReadPoint(RecipeLine& line) {
  const float x = line.Number();
  return {x, line.Number()};
}

// Looks only at the current word, so options must stand in the order in which the callers ask for
// them. In "soft 1 opacity 1" the word "opacity" stays unread, and the line fails.
float Option(RecipeLine& line, std::string_view name, float fallback = 0) {
  return line.Accept(name) ? line.Number() : fallback;
}

// `COLOUR [opacity O] [soft WIDTH]`
Ink ReadInk(RecipeLine& line) {
  return {line.HexColor(), Option(line, "opacity", 1), Option(line, "soft")};
}

// `sheet WIDTH HEIGHT PIXELS_PER_UNIT COLOUR`
Sheet ReadSheet(RecipeLine& line) {
  if (!line.Accept("sheet")) line.Fail("a terrain begins with its sheet");
  const Point size = ReadPoint(line);
  const int pixels_per_unit = line.Integer(1, 512);
  return Sheet(size, float(pixels_per_unit), line.HexColor());
}

class Landscaper {
 public:
  explicit Landscaper(Sheet sheet) : sheet_(std::move(sheet)) {}

  const Image& image() const { return sheet_.image(); }

  void Follow(RecipeLine& line) {
    struct Command {
      std::string_view name;
      void (Landscaper::*run)(RecipeLine&);
    };
    static constexpr Command kCommands[] = {
        {"area", &Landscaper::Area},      {"trail", &Landscaper::Trail},
        {"fill", &Landscaper::Fill},      {"scatter", &Landscaper::Scatter},
        {"dots", &Landscaper::Dots},      {"planks", &Landscaper::Planks},
        {"corners", &Landscaper::Corners}};
    (this->*line.OneOf(kCommands).run)(line);
    line.ExpectEnd();
  }

 private:
  void Area(RecipeLine& line) { AddCurve(line, /*closed=*/true); }
  void Trail(RecipeLine& line) { AddCurve(line, /*closed=*/false); }
  // Belongs after the painting, since Sheet::Blend sets alpha back to 255 on the pixels it
  // touches.
  void Corners(RecipeLine& line) { sheet_.RoundCorners(line.Number()); }

  // `NAME X Y X Y ...`
  void AddCurve(RecipeLine& line, bool closed) {
    // A name that exists keeps its outline and gains a curve, so several areas and trails can
    // share one name.
    Outline& outline = outlines_.try_emplace(line.Word(), sheet_.size()).first->second;
    std::vector<Point> points{ReadPoint(line)};
    while (!line.AtEnd()) points.push_back(ReadPoint(line));
    outline.Add(points, closed);
  }

  // `NAME INK [grow G] [drop D] [ripple R] [rim WIDTH]`
  void Fill(RecipeLine& line) {
    const Outline& outline = ReadOutline(line);
    const Ink ink = ReadInk(line);
    const float grow = Option(line, "grow"), drop = Option(line, "drop");
    const float ripple = Option(line, "ripple"), rim = Option(line, "rim");
    sheet_.Paint(-sheet_.size(), sheet_.size(), ink, [&](Point point) {
      // A place is inked where this is negative. Adding `drop` to y moves the shape that far
      // towards lower y, and `grow` pushes its edge outwards. A trail has no negative distances of
      // its own, so `grow` gives it width: 0.3 makes a band 0.6 wide.
      float distance = outline.Distance(point + Point(0, drop)) - grow;
      // Moves the edge by at most `ripple` either way. The shift by `grow` gives layers of
      // different growth different waves.
      if (ripple > 0) distance += ripple * Swell(point + grow * 7);
      // A rim inks a band centred on the edge, half of it on each side.
      return rim > 0 ? std::abs(distance) - rim / 2 : distance;
    });
  }

  // `MARK SIZE INK tries N {in|off NAME MARGIN}`: marks that would crowd their like are left out.
  void Scatter(RecipeLine& line) {
    const Mark& mark = line.OneOf(kMarks);
    const float size = line.Number();
    const Ink ink = ReadInk(line);
    std::vector<Point> places(size_t(Option(line, "tries", 100)));
    for (Point& place : places) place = (Point{Chance(), Chance()} - 0.5f) * sheet_.size();

    while (!line.AtEnd()) {
      const bool inside = line.Accept("in");
      if (!inside && !line.Accept("off")) line.Fail("expected in or off");
      const Outline& outline = ReadOutline(line);
      const float margin = line.Number();
      std::erase_if(places, [&](Point place) {
        // With a margin of 0.5, "in" keeps places at least 0.5 deep inside and "off" keeps those
        // at least 0.5 away. For "in", a distance of -0.7 stays and -0.2 goes.
        return outline.Distance(place) * (inside ? -1.f : 1.f) < margin;
      });
    }
    // Shared by all scatter lines with this mark, so a later line also keeps clear of earlier
    // marks. Different marks may overlap.
    std::vector<Point>& taken = marked_[mark.name];
    for (const Point place : places) {
      const auto crowds = [&](Point other) { return glm::distance(place, other) < 2 * size; };
      if (std::ranges::any_of(taken, crowds)) continue;
      taken.push_back(place);
      // Draws a random number only for marks that are placed, so a change to one scatter line also
      // changes the random places of those after it.
      mark.draw(sheet_, place, size * (0.75f + Chance() / 2), ink);
    }
  }

  // `NAME GAP RADIUS INK`
  void Dots(RecipeLine& line) {
    const Outline& outline = ReadOutline(line);
    const float gap = line.Number(), radius = line.Number();
    const Ink ink = ReadInk(line);
    // Outline::Every steps forward by the gap and would never end without a positive one.
    if (gap <= 0) line.Fail("dots need a gap");
    for (const Point point : outline.Every(gap)) sheet_.Dot(point, radius, ink);
  }

  // `X Y X Y WIDTH`: a wooden jetty or bridge.
  void Planks(RecipeLine& line) {
    constexpr Ink kShade{{10, 70, 120, 255}, 0.2f}, kBeam{{150, 96, 58, 255}};
    constexpr Ink kBoards[] = {{{230, 176, 116, 255}}, {{216, 156, 98, 255}}};
    constexpr float kBoard = 0.115f;
    const Point from = ReadPoint(line), to = ReadPoint(line), along = glm::normalize(to - from);
    // Half of a board's length without its round ends, which add the stroke's radius.
    const Point side = Point(along.y, -along.x) * (line.Number() * 0.42f);
    std::vector<Point> boards;
    for (float at = 0; at < glm::distance(from, to); at += kBoard)
      boards.push_back(from + along * at);
    const auto lay = [&](Point middle, float radius, const Ink& ink) {
      sheet_.Stroke(middle - side, middle + side, radius, ink);
    };

    // Each layer is finished before the next begins, or the shade of one board would fall on its
    // neighbour. The beams are 0.138 thick at a spacing of 0.115 and close up, while the boards
    // are about 0.097 thick and leave thin lines of beam between them.
    for (const Point board : boards) lay(board + Point(0.05f, -0.08f), kBoard / 2, kShade);
    for (const Point board : boards) lay(board, kBoard * 0.6f, kBeam);
    for (size_t i = 0; i < boards.size(); ++i) lay(boards[i], kBoard * 0.42f, kBoards[i % 2]);
    for (size_t i = 1; i < boards.size(); i += 3) {
      for (const Point post : {boards[i] - side * 1.3f, boards[i] + side * 1.3f}) {
        sheet_.Stroke(post - Point(0, 0.04f), post + Point(0, 0.05f), 0.045f, kBeam);
        sheet_.Dot(post + Point(0, 0.055f), 0.033f, kBoards[0]);
      }
    }
  }

  const Outline& ReadOutline(RecipeLine& line) const {
    const auto found = outlines_.find(line.Word());
    if (found == outlines_.end()) line.Fail("no area or trail has this name");
    // The reference stays good while names are added, because a map does not move its elements.
    return found->second;
  }

  // From -1 to 1, without a pattern that the eye finds.
  static float Swell(Point p) {
    return (std::sin(p.x * 5.3f + 2 * std::sin(p.y * 2.1f)) + std::sin(p.y * 4.7f + p.x * 1.7f)) /
           2;
  }

  // From 0 to 1; the standard distributions would differ between libraries.
  float Chance() { return float(random_() % 10000) / 10000; }

  Sheet sheet_;
  std::map<std::string, Outline> outlines_;
  std::map<std::string_view, std::vector<Point>> marked_;
  // Keeps its default seed, so the same recipe gives the same places on each run.
  std::mt19937 random_;
};

}  // namespace

Image PaintTerrain(const std::filesystem::path& recipe) {
  std::vector<RecipeLine> lines = ReadRecipe(recipe);
  // A recipe without any lines throws here, from at().
  Landscaper landscaper(ReadSheet(lines.at(0)));
  for (size_t i = 1; i < lines.size(); ++i) landscaper.Follow(lines[i]);
  return landscaper.image();
}

}  // namespace lumora::pack
