/*
 * Gives the basic controls their behaviour. Pointer handlers change state and raise events, while
 * Affect and Layout turn that state into what is seen. SetValue therefore moves no node itself.
 */
#include "engine/ui/widget.h"

#include "engine/render/screen.h"
#include "engine/ui/event_system.h"

namespace lumora {
namespace {

constexpr float kFingerSize = 126;

}  // namespace

Rect Widget::FingerSizedArea() const {
  const Rect rect = node().LocalRect();
  return Rect::Around(rect.Center(), glm::max(rect.Size(), kFingerSize));
}

// Far beyond any screen, yet finite, so that its edges still add up.
Rect Cover::TouchArea() const { return Rect::Around(Vec2(0), Vec2(1e9f)); }

void Cover::OnEnable() { EventSystem::Current().CancelFingers(); }

void Button::Affect(DrawContext& context) const {
  if (!interactable) context.opacity *= disabled_opacity;
  if (!held_) return;
  // Shifting by this much before scaling keeps the centre in place: at 0.95, a centre of (100, 50)
  // needs (5, 2.5).
  const Vec2 towards_centre = context.rect.Center() * (1 - pressed_scale);
  context.matrix *= Compose({towards_centre, 0}, kNoRotation, {pressed_scale, pressed_scale, 1});
}

void Button::OnPointerDown(const PointerEvent&) {
  // held_ pairs each OnDown with one OnUp, even if the button stops being interactable in between.
  if (interactable && !std::exchange(held_, true)) OnDown();
}

void Button::OnPointerUp(const PointerEvent&) {
  if (std::exchange(held_, false)) OnUp();
}

void Button::OnPointerClick(const PointerEvent&) {
  if (interactable) OnClick();
}

void Slider::SetValue(float value) {
  value = std::max(std::min(value, max_value), min_value);
  // The new value is stored before the event is raised, so handlers already read it.
  if (std::exchange(value_, value) != value) OnValueChanged(value);
}

void Slider::OnDrag(const PointerEvent& event) {
  const Rect track = node().WorldRect();
  const float share = (Screen::ToCanvas(event.position).x - track.x) / track.width;
  SetValue(glm::mix(min_value, max_value, Clamp01(share)));
}

void Slider::Layout() {
  const float range = max_value - min_value;
  const float share = range > 0 ? Clamp01((value_ - min_value) / range) : 0;
  // A round fill narrower than it is high would stick out of its track's end as a sliver.
  const Vec2 size = node().Size();
  // A fill 20 high in a track 200 wide gets a share of at least 0.1, unless the value is at its
  // minimum.
  if (fill) fill->anchor_max.x = share > 0 ? std::max(share, fill->Size().y / size.x) : 0;
  if (handle) handle->anchor_min.x = handle->anchor_max.x = share;
}

}  // namespace lumora
