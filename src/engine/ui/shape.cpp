/*
 * Turns a Shape into textured quads. Draw rounds the measures to pixels and settles the corner,
 * then paints the shadow first and the body over it: a wedge for a partial disc, nine slices for
 * round corners, or else one plain quad. Corner computes the coverage of a single corner and keeps
 * it in the atlas under a key of its measures, so shapes with equal corners share it. Painter
 * mirrors and stretches that patch around the box.
 */
#include "engine/ui/shape.h"

#include <algorithm>

#include "engine/ui/atlas.h"

namespace lumora {
namespace {

// The upper right corner of a shape, in pixels. Its first row and column are the straight edges,
// which are stretched along the sides; the other three corners are its mirror images.
struct Corner {
  int radius, stroke, blur;

  // At least one pixel beyond the radius, where the smoothed edge fades out.
  int Margin() const { return std::max(blur, 1); }
  int Extent() const { return radius + Margin(); }

  // The distance to the shape's edge is negative inside. Without blur the edge fades over one
  // pixel, and a stroke adds a second such edge further in: at stroke 4, a distance of -4 gives a
  // coverage of one half.
  float Coverage(float distance) const {
    if (blur > 0) return glm::smoothstep(float(-blur), float(blur), -distance);
    const float inside = Clamp01(0.5f - distance);
    return stroke > 0 ? inside * Clamp01(0.5f + distance + float(stroke)) : inside;
  }

  Atlas::Entry InAtlas() const {
    // Each measure has bits of its own. Stroke and blur must stay below 65536, or different
    // corners could share a key.
    const uint64_t key = 1ull << 63 | uint64_t(radius) << 32 | uint64_t(stroke) << 16 | blur;
    return Atlas::Get().Find(key, [this] {
      Image image(Extent() + 1, Extent() + 1);
      for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
          // Texel 0 lies half a pixel before the corner's centre and is clamped onto it, which
          // makes it the straight edge. In a filled corner of radius 8, texel 8 of the first row
          // has distance -0.5 and is fully covered; texel 9 has 0.5 and is empty.
          const float distance = glm::length(glm::max(Vec2(x, y) - 0.5f, 0.f)) - float(radius);
          image.At(x, y) = kWhite.WithAlpha(Coverage(distance)).To32();
        }
      }
      return Patch{image};
    });
  }
};

bool IsOpaque(const Quad& quad) {
  return std::ranges::all_of(quad, [](const Vertex& corner) { return corner.color.a == 255; });
}

class Painter {
 public:
  Painter(const DrawContext& context, const Rect& box, Color top, Color bottom)
      : context_(context), matrix_(PixelMatrix(context)), box_(box), top_(top), bottom_(bottom) {}

  void NineSlices(const Corner& corner, bool with_centre) const {
    const Atlas::Entry entry = corner.InAtlas();
    const Rect outer = box_.Grown(float(corner.Margin())),
               inner = box_.Grown(-float(corner.radius));
    // Four edges along each axis bound three slices. For a side from 0 to 100 with radius 10 and
    // margin 1 they are -1, 10, 90 and 101, so a corner slice is 11 pixels wide, one for each
    // texel it shows.
    const Vec2 at[] = {outer.Min(), inner.Min(), inner.Max(), outer.Max()};
    const float extent = float(corner.Extent());
    // For each slice, the pixels from the corner's centre at which it begins and ends.
    const float from[] = {extent, -0.5f, 0}, to[] = {0, -0.5f, extent};

    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column) {
        const Rect area =
            Rect::Between({at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y});
        // The middle row or column is empty where the radius takes up half the side, as in a pill.
        if (area.IsEmpty() || (row == 1 && column == 1 && !with_centre)) continue;
        const Rect uv =
            Rect::Between(Uv(entry, {from[column], from[row]}), Uv(entry, {to[column], to[row]}));
        Quad quad = MakeQuad(matrix_, area, uv, ColorAt(area.y));
        // Corners 1 and 2 are the upper ones. Taking the colour at the slice's own edges lets the
        // gradient run on from row to row.
        quad[1].color = quad[2].color = ColorAt(area.Max().y);
        // The centre of a filled shape lies wholly inside it.
        const bool filled = row == 1 && column == 1 && corner.stroke == 0 && corner.blur == 0;
        const Rect clear = ClearPart(corner, inner, row, column).Intersection(area);
        const Quad clear_quad = MakeQuad(matrix_, clear, uv, kWhite.To32());
        context_.list->AddQuad(quad, Atlas::Get().texture(), nullptr, context_.clip,
                               filled && IsOpaque(quad), clear.IsEmpty() ? nullptr : &clear_quad);
      }
    }
  }

  // Inside an outline, what a slice draws there is transparent: all of the shape but its stroke,
  // with a margin for the texels that blend into each pixel. Of a round corner, the square inside.
  Rect ClearPart(const Corner& corner, const Rect& inner, int row, int column) const {
    constexpr float kMargin = 3;
    if (corner.stroke == 0 || corner.blur > 0) return {};
    if ((row == 1) != (column == 1)) return box_.Grown(-float(corner.stroke) - kMargin);
    // The square's far corner must stay within the circle inside the stroke, hence the root of
    // two: radius 30 and stroke 6 leave 21 pixels after the margin, so a side of about 14.8.
    const float side = (float(corner.radius - corner.stroke) - kMargin) / std::sqrt(2.f);
    if (row == 1 || side <= 0) return {};
    const Vec2 centre{column == 0 ? inner.x : inner.Max().x, row == 0 ? inner.y : inner.Max().y};
    const Vec2 towards{column == 0 ? -side : side, row == 0 ? -side : side};
    return Rect::Between(glm::min(centre, centre + towards), glm::max(centre, centre + towards));
  }

  // Draws one quad for each quarter turn that the share enters, fanned out from the centre. A
  // share of 0.6 gives three, the last ending at 0.6. The box supplies only the centre; the size
  // comes from the corner.
  void Wedge(const Corner& corner, float share) const {
    const Atlas::Entry entry = corner.InAtlas();
    const auto vertex = [&](Vec2 offset) {
      return Vertex{TransformPoint(matrix_, {box_.Center() + offset, 0}),
                    Uv(entry, glm::abs(offset)), context_.Tinted(top_)};
    };
    const auto on_edge = [&](float turn) {
      const Vec2 direction{std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi)};
      // Dividing by the longer component puts the point on the square around the disc. The stop at
      // an eighth of a turn is that square's corner, without which a quad would cut into the disc.
      return vertex(direction * float(corner.Extent()) /
                    std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    for (int quarter = 0; quarter < 4 && float(quarter) / 4 < share; ++quarter) {
      const float turn = float(quarter) / 4;
      Add({vertex({0, 0}), on_edge(turn), on_edge(std::min(turn + 0.125f, share)),
           on_edge(std::min(turn + 0.25f, share))});
    }
  }

 private:
  static Vec2 Uv(const Atlas::Entry& entry, Vec2 from_centre) {
    // The added texel steps over the straight edge, so 0 is the corner's centre and -0.5 the
    // middle of the stretched texel.
    return entry.uv.Min() + entry.uv.Size() * (from_centre + 1.f) / glm::max(entry.box.Size(), 1.f);
  }

  Color32 ColorAt(float y) const {
    return context_.Tinted(Lerp(bottom_, top_, Clamp01((y - box_.y) / box_.height)));
  }

  void Add(const Quad& quad, bool opaque = false) const {
    context_.list->AddQuad(quad, Atlas::Get().texture(), nullptr, context_.clip, opaque);
  }

  // Held by reference, so a Painter must not outlive its context.
  const DrawContext& context_;
  Mat4 matrix_;
  Rect box_;
  Color top_, bottom_;
};

}  // namespace

void Shape::Draw(const DrawContext& context) {
  const Color bottom = bottom_color.value_or(color);
  if (context.rect.IsEmpty() || (color.a <= 0 && bottom.a <= 0)) return;

  const auto pixels = [&](float units) { return RoundToInt(units * context.pixels_per_unit); };
  // Whole pixels keep the corner slices at one texel to a pixel.
  const Rect box{float(pixels(context.rect.x)), float(pixels(context.rect.y)),
                 float(pixels(context.rect.width)), float(pixels(context.rect.height))};
  const int largest = int(std::min(box.width, box.height)) / 2;
  const int line = stroke > 0 ? std::max(pixels(stroke), 1) : 0;
  // An outline needs a radius of at least its width, since its inner edge comes from the corner
  // patch too. Half the shorter side is the upper limit: kRound in a box of 101 by 41 pixels gives
  // 20.
  const Corner corner{std::min(std::max(pixels(radius), line), largest), line, 0};

  if (shadow.color.a > 0) {
    const int blur = std::clamp(pixels(shadow.blur), 1, std::max(largest, 1));
    // The shadow fades along with the shape's own colour.
    const Color shade = shadow.color.WithAlpha(shadow.color.a * color.a);
    const Rect fallen{box.x, box.y - float(pixels(shadow.drop)), box.width, box.height};
    // An opaque shape hides the middle of its shadow; one that is seen through shows all of it.
    const bool is_opaque = context.Tinted(color).a == 255 && context.Tinted(bottom).a == 255;
    Painter(context, fallen, shade, shade)
        .NineSlices({std::max(corner.radius, blur), 0, blur}, /*with_centre=*/!is_opaque);
  }

  if (fill_amount < 1) {
    Painter(context, box, color, color).Wedge(corner, fill_amount);
  } else if (corner.radius > 0) {
    Painter(context, box, color, bottom).NineSlices(corner, /*with_centre=*/line == 0);
  } else {
    // Not snapped to pixels, so that plain rectangles meet without a seam.
    Quad quad =
        MakeQuad(context.matrix, context.rect, Atlas::Get().SolidUv(), context.Tinted(bottom));
    quad[1].color = quad[2].color = context.Tinted(color);
    const bool is_opaque = IsOpaque(quad);
    // When CoverScreen accepts the quad, nothing is added to the list.
    if (is_opaque && !bottom_color && context.list->CoverScreen(quad, context.clip)) return;
    context.list->AddQuad(quad, Atlas::Get().texture(), nullptr, context.clip, is_opaque);
  }
}

}  // namespace lumora
