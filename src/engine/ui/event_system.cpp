/*
 * Finds the widget under a touch and turns raw input into its pointer and drag hooks. A press
 * stores two widgets for the finger: the one hit and the nearest one at or above it that takes
 * drags. Later moves and the release go to these two, wherever the finger is by then. Once a
 * finger has moved far enough it drags, which ends the press and rules out a click.
 */
#include "engine/ui/event_system.h"

#include "engine/core/run_store.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"

namespace lumora {
namespace {

constexpr float kDragThresholdPixels = 10;

// `point` is in the space of the node's parent.
Widget* TopWidget(const Node& node, const Rect& parent_rect, Vec2 point) {
  // A zero scale would make an axis below zero long and divide by zero.
  if (!node.IsActiveInHierarchy() || node.scale.x == 0 || node.scale.y == 0) return nullptr;
  const Mat4 to_parent = node.LocalToParent(parent_rect);
  const Vec2 x = to_parent[0], y = to_parent[1], offset = point - Vec2(to_parent[3]);
  // Undoes the node's matrix by projecting onto its axes, which holds while these are at right
  // angles. With x = (2, 0) an offset of (6, 0) gives 12 / 4 = 3.
  const Vec2 local{glm::dot(offset, x) / glm::dot(x, x), glm::dot(offset, y) / glm::dot(y, y)};
  const Rect rect = node.RectIn(parent_rect);

  bool clipped = false;
  Widget* own = nullptr;
  ForEachDrawable(node, [&](Drawable& drawable) {
    clipped |= drawable.Clips() && !rect.Contains(local);
    auto* widget = dynamic_cast<Widget*>(&drawable);
    if (widget && widget->TouchArea().Contains(local)) own = widget;
  });
  // A point outside a clipping node misses the whole subtree. Without clipping, children are
  // tested even where they stick out of their parent.
  if (clipped) return nullptr;
  // The reverse of the drawing order: the last child lies on top, and children lie over their
  // parent's own widget.
  for (size_t i = node.children().size(); i-- > 0;) {
    if (Widget* hit = TopWidget(*node.children()[i], rect, local)) return hit;
  }
  return own;
}

Widget* DragTaker(const Widget* hit) {
  for (Node* node = hit ? &hit->node() : nullptr; node; node = node->parent()) {
    Widget* widget = node->Get<Widget>();
    if (widget && widget->IsRunning() && widget->TakesDrags()) return widget;
  }
  return nullptr;
}

}  // namespace

EventSystem& EventSystem::Current() { return PerRun<EventSystem>(); }

Widget* EventSystem::HitTest(Vec2 screen_point) {
  const Vec2 point = Screen::ToCanvas(screen_point);
  Widget* top = nullptr;
  for (const Canvas* canvas : Canvas::BackToFront()) {
    if (!canvas->node().LocalRect().Contains(point)) continue;
    // Later canvases are drawn over earlier ones, so the last hit wins.
    if (Widget* hit = TopWidget(canvas->node(), {}, point)) top = hit;
  }
  return top;
}

bool EventSystem::Reaches(const Widget& widget) const {
  if (!widget.IsRunning()) return false;
  return widget.node().BelongsToDevice() || (enabled && !widget.IsPaused());
}

void EventSystem::Dispatch(const InputEvent& event) {
  Guarded([&] {
    switch (event.kind) {
      case InputEvent::Kind::Down: return Press(event);
      case InputEvent::Kind::Move: return Move(fingers_[event.finger], event.position);
      case InputEvent::Kind::Cancel:
      case InputEvent::Kind::Up:
        // The entry is emptied before any hook runs, so a hook that calls CancelFingers does not
        // release this finger a second time.
        return Release(std::exchange(fingers_[event.finger], {}), event.position,
                       event.kind == InputEvent::Kind::Cancel);
      case InputEvent::Kind::Wheel:
        if (Widget* taker = DragTaker(ReachedAt(event.position))) {
          taker->OnScroll({.position = event.position, .notches = event.notches});
        }
        return;
      case InputEvent::Kind::Back: return;
    }
  });
}

// The entries stay, as a hook of the widget that is being pressed or dragged may call this.
void EventSystem::CancelFingers() {
  for (auto& [id, finger] : fingers_) {
    const Finger taken = std::exchange(finger, {});
    Release(taken, taken.last_position, /*cancelled=*/true);
  }
}

Widget* EventSystem::ReachedAt(Vec2 screen_point) const {
  Widget* hit = HitTest(screen_point);
  return hit && Reaches(*hit) ? hit : nullptr;
}

void EventSystem::Press(const InputEvent& event) {
  Widget* hit = ReachedAt(event.position);
  Widget* taker = DragTaker(hit);
  // Such an event presses the drag taker itself, so pressed and dragged are the same and Drag
  // sends no early release.
  if (event.only_drags) hit = taker;

  Finger& finger = fingers_[event.finger] = {hit, taker, event.position};
  finger.may_click = !event.only_drags;
  if (taker) taker->OnDragPossible();
  if (hit) hit->OnPointerDown({event.position});
  // Starts the drag at once with a delta of 0, past the threshold. If a hook above cancelled the
  // fingers, dragged is null and this does nothing.
  if (event.only_drags) Drag(finger, event.position);
}

void EventSystem::Move(Finger& finger, Vec2 position) {
  const float threshold = finger.is_dragging ? 0 : kDragThresholdPixels;
  // last_position stays put below the threshold, so small moves add up: from 100 to 104, 108 and
  // 112 the third is 12 away and starts a drag with a delta of 12.
  if (glm::distance(position, finger.last_position) > threshold) Drag(finger, position);
}

void EventSystem::Drag(Finger& finger, Vec2 position) {
  if (!finger.dragged || !Reaches(*finger.dragged)) return;
  finger.is_dragging = true;
  finger.may_click = false;
  // A button inside a list lets go once the list moves.
  if (finger.pressed && finger.pressed != finger.dragged) {
    // Cleared before the call, so that Release does not send a second pointer up.
    std::exchange(finger.pressed, nullptr)->OnPointerUp({position});
  }
  const Vec2 delta = position - std::exchange(finger.last_position, position);
  // Tested again, as the hook above may have cancelled the fingers.
  if (finger.dragged) finger.dragged->OnDrag({position, delta});
}

void EventSystem::Release(const Finger& finger, Vec2 position, bool cancelled) {
  const PointerEvent event{.position = position, .cancelled = cancelled};
  if (finger.pressed) finger.pressed->OnPointerUp(event);
  // The release hook has run by now and may have ended the widget or covered it, so both are
  // looked up afresh. A click needs the finger to lift over the widget it pressed.
  if (!cancelled && finger.may_click && finger.pressed &&
      finger.pressed.get() == ReachedAt(position)) {
    finger.pressed->OnPointerClick(event);
  }
  if (finger.is_dragging && finger.dragged) finger.dragged->OnEndDrag(event);
}

}  // namespace lumora
