/*
 * A press is remembered on the way down and becomes a click only if the same button lies under the
 * finger at the end. A drag or another finger cancels it, so panning and pinching do not open
 * pictures.
 */
#include "rewards/map/input_select_item_map.h"

#include "engine/ui/input.h"

namespace lumora {
namespace {

constexpr float kZoomPerNotch = 0.25f;

}  // namespace

std::vector<Button*> InputSelectItemMap::Buttons() const {
  std::vector<Button*> buttons;
  World::Get().SceneRoot().ForEachActive([&](const Node& node) {
    Button* button = layerItem & LayerMask(node.layer) ? node.Get<Button>() : nullptr;
    if (button && button->IsRunning()) buttons.push_back(button);
  });
  return buttons;
}

Button* InputSelectItemMap::ButtonAt(Vec2 screen_point) const {
  const Vec2 point = camera->cam->ScreenToWorld(screen_point);
  Button* top_most = nullptr;
  for (Button* button : Buttons()) {
    // Later buttons lie on top, so the search goes on and the last hit wins.
    if (button->node().WorldRect().Contains(point)) top_most = button;
  }
  return top_most;
}

void InputSelectItemMap::OnPointerDown(const PointerEvent& event) {
  camera->Grab();
  // Runs before the touch count is checked, so a second finger also releases the button held by
  // the first.
  CancelTap(event);
  if (Input::TouchCount() > 1) return;
  pressed_ = ButtonAt(event.position);
  if (pressed_) pressed_->OnPointerDown(event);
}

void InputSelectItemMap::OnPointerUp(const PointerEvent& event) {
  camera->LetGo();
  // The press is kept here, since OnPointerClick still compares it.
  if (pressed_) pressed_->OnPointerUp(event);
}

void InputSelectItemMap::OnPointerClick(const PointerEvent& event) {
  if (pressed_ && pressed_.get() == ButtonAt(event.position)) pressed_->OnPointerClick(event);
}

void InputSelectItemMap::OnScroll(const PointerEvent& event) {
  camera->Zoom(event.notches * kZoomPerNotch);
}

void InputSelectItemMap::CancelTap(const PointerEvent& event) {
  // Emptying the field along with the release keeps a later up or click from reaching the button
  // again.
  if (pressed_) std::exchange(pressed_, nullptr)->OnPointerUp(event);
}

}  // namespace lumora
