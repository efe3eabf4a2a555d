#pragma once

#include "engine/render/graphic.h"

namespace lumora {

struct Shadow {
  Color color = kClear;
  float blur = 0;
  // How far it falls below the shape.
  float drop = 0;
};

// A rectangle with anti-aliased round corners: a card, a pill, a disc or a ring.
class Shape : public Graphic {
 public:
  // A radius that rounds the shorter sides completely.
  static constexpr float kRound = 1e6f;

  void Draw(const DrawContext& context) override;

  float radius = 0;
  // Above 0, only an outline of this width is drawn.
  float stroke = 0;
  // Fades from `color` at the top to this.
  std::optional<Color> bottom_color;
  Shadow shadow;
  // Below 1, a disc or ring shows only this share of itself, clockwise from the top.
  float fill_amount = 1;
};

}  // namespace lumora
