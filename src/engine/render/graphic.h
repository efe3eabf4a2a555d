#pragma once

#include "engine/render/drawable.h"
#include "engine/scene/tween.h"

namespace lumora {

// A drawable with one colour that fills its node's rectangle.
class Graphic : public Drawable {
 public:
  // The graphic owns the tween.
  Tween& FadeTo(float alpha, float seconds);

  Color color = kWhite;
};

// A texture over the node's rectangle: a picture in the UI, a sprite or a quad in the world.
class RawImage : public Graphic {
 public:
  // With neither texture nor material it draws nothing.
  void Draw(const DrawContext& context) override;

  // Stands in for the material's "_MainTex".
  TexturePtr texture;
  MaterialPtr material;
  Rect uv_rect{0, 0, 1, 1};
  // Shrinks the image about its centre to the texture's own proportions.
  bool preserve_aspect = false;
};

}  // namespace lumora
