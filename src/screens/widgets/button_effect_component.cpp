/*
 * Goes through the configured effects on press and on release and sets each graphic to its held or
 * released look. While the component is disabled, neither has an effect.
 */
#include "screens/widgets/button_effect_component.h"

namespace lumora {

void ButtonEffectComponent::Apply(bool held) {
  if (!IsEnabled()) return;
  for (const ButtonEffect& effect : m_elements) {
    if (!effect.element) continue;
    Graphic& graphic = *effect.element;
    switch (effect.buttonEffectType) {
      case ButtonEffectType::Sprite:
        // The cast is to a reference, so a Sprite effect on a graphic that is not a RawImage
        // throws std::bad_cast.
        dynamic_cast<RawImage&>(graphic).texture =
            held ? effect.activeSprite : effect.defaultSprite;
        break;
      case ButtonEffectType::Color:
        graphic.color = held ? effect.activeColor : effect.defaultColor;
        break;
      case ButtonEffectType::HighlightColor:
        if (held) m_tempColor = graphic.color;
        graphic.color = held ? effect.activeColor : m_tempColor;
        break;
      case ButtonEffectType::OnOff: graphic.node().SetActive(!held); break;
      case ButtonEffectType::OffOn: graphic.node().SetActive(held); break;
    }
  }
}

}  // namespace lumora
