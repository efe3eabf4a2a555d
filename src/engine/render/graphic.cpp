/*
 * Fades a graphic's alpha with a tween and draws an image as one quad.
 */
#include "engine/render/graphic.h"

namespace lumora {

Tween& Graphic::FadeTo(float alpha, float seconds) {
  return Tweens::Run(this, seconds, [this, from = color.a, alpha](float t) {
    color.a = glm::mix(from, alpha, t);
  });
}

void RawImage::Draw(const DrawContext& context) {
  if (!texture && !material) return;
  Rect area = context.rect;
  if (preserve_aspect && texture) {
    // A negative uv size mirrors the image, so only its magnitude counts here.
    const Vec2 shown = Vec2(texture->width(), texture->height()) * glm::abs(uv_rect.Size());
    // A 200 by 100 texture in a 100 by 100 area scales by min(0.5, 1) and shows at 100 by 50.
    area =
        Rect::Around(area.Center(), shown * std::min(area.width / shown.x, area.height / shown.y));
  }
  context.AddRect(area, uv_rect, color, texture.get(), material.get());
}

}  // namespace lumora
