#pragma once

#include "engine/render/graphic.h"

namespace lumora {

// The look of an on/off switch: a knob that slides along a track.
class Switcher : public Component {
 public:
  bool Value() const { return value_; }
  // `fast` skips the slide.
  void UpdateState(bool value, bool fast);

  // How far from the middle the knob rests.
  float m_switchDelta = 100;
  Ref<Node> m_pointer;
  Ref<Graphic> m_background;
  Color m_onColor{0, 1, 0, 1};
  Color m_offColor{0.5f, 0.5f, 0.5f, 1};

 private:
  // A slide that is cut off must not leave the knob half way.
  void OnDisable() override { Settle(); }

  float RestingPlace() const { return value_ ? m_switchDelta : -m_switchDelta; }
  void Tint() { m_background->color = value_ ? m_onColor : m_offColor; }
  void Settle();
  Routine Slide();

  bool value_ = false;
};

}  // namespace lumora
