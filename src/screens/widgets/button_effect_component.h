/*
 * Pairs a graphic with an effect type and its values, from which the down and up handlers choose.
 */
#pragma once

#include "engine/render/graphic.h"

namespace lumora {

// The type decides which values count: Sprite uses the two textures, Color both colours,
// HighlightColor only activeColor, and the last two none.
enum class ButtonEffectType { Sprite, Color, HighlightColor, OnOff, OffOn };

struct ButtonEffect {
  Ref<Graphic> element;
  ButtonEffectType buttonEffectType = ButtonEffectType::Color;
  Color defaultColor, activeColor;
  TexturePtr defaultSprite, activeSprite;
};

// Changes a button's graphics while it is held.
class ButtonEffectComponent : public Component {
 public:
  void ButtonDownHandler() { Apply(true); }
  void ButtonUpHandler() { Apply(false); }

  std::vector<ButtonEffect> m_elements;

 private:
  void Apply(bool held);

  Color m_tempColor;
};

}  // namespace lumora
