/*
 * Turns raw pointer events and a per-frame check into taps, pans, pinches and brush strokes, with
 * one state deciding what each event means. A press starts in Down and leaves it by moving, by
 * being held, by a second finger, or by lifting as a tap. Subclasses act on the results through
 * the virtual hooks. Entering or leaving BrushMode also switches the brush type in the shared
 * WorkbookModel.
 */
#include "coloring2d/screen/gesture_receiver.h"

#include "coloring2d/session/workbook_model.h"
#include "engine/core/clock.h"
#include "engine/ui/input.h"

namespace lumora {

void GestureReceiver::OnPointerDown(const PointerEvent& event) {
  if (CheckMultitouch()) return;
  SetState(TapState::Down);
  m_downTime = WallClock::Utc();
  m_mousePrev = event.position;
}

void GestureReceiver::OnPointerUp(const PointerEvent& event) {
  if (state_ == TapState::Down && !event.cancelled) OnTap(event.position);
  if (state_ == TapState::BrushMode && !event.cancelled) OnBrushRest(event.position);
  if (state_ == TapState::Multitouch) OnPinchEnd();
  SetState(TapState::None);
}

void GestureReceiver::OnDrag(const PointerEvent& event) {
  switch (state_) {
    case TapState::None: return;
    // The first drag event only changes the state. m_mousePrev still holds the press point, so the
    // next one pans by the whole distance since the press and nothing is lost.
    case TapState::Down: return SetState(TapState::Drag);
    case TapState::Drag: return OnPan(event.position - std::exchange(m_mousePrev, event.position));
    case TapState::Multitouch: return Pinch();
    case TapState::BrushMode: return Stroke(event);
  }
}

// Holding sends no events, so the long press is timed here. Two touches start a pinch from any
// other state, even a stroke.
void GestureReceiver::Update() {
  if (state_ == TapState::Multitouch) {
    if (Input::TouchCount() == 0) SetState(TapState::None);
    return;
  }
  if (CheckMultitouch()) return;
  if (state_ == TapState::BrushMode) {
    OnBrushRest(Input::PointerPosition());
  } else if (state_ == TapState::Down && m_downTime &&
             WallClock::Utc().SecondsSince(*m_downTime) > m_longTapTime) {
    SetState(TapState::BrushMode);
  }
}

void GestureReceiver::OnPause() {
  if (state_ == TapState::BrushMode) SetState(TapState::None);
  // Wall time runs on during a pause. Without a start time the press can still be a tap or a drag,
  // but no longer a brush.
  m_downTime.reset();
}

bool GestureReceiver::CheckMultitouch() {
  if (Input::TouchCount() < 2) return false;
  m_touchesDelta = Input::TouchDistance();
  m_mousePrev = Input::PointerPosition();
  SetState(TapState::Multitouch);
  return true;
}

void GestureReceiver::SetState(TapState state) {
  const bool was_brush = std::exchange(state_, state) == TapState::BrushMode;
  // Only a change into or out of BrushMode is announced; Down to Drag, for instance, leaves the
  // brush type alone.
  if (was_brush == (state == TapState::BrushMode)) return;
  WorkbookModel::Instance().ColorizationModeModel.SetCurrentSpaceType(
      was_brush ? BrushType::Singular : BrushType::Plural);
}

void GestureReceiver::Pinch() {
  if (Input::TouchCount() < 2) return;
  // The ratio is relative to the previous event, not to the start of the pinch: 200 to 300 pixels
  // gives 1.5.
  const float before = std::exchange(m_touchesDelta, Input::TouchDistance());
  const Vec2 from = std::exchange(m_mousePrev, Input::PointerPosition());
  // Fingers on one spot have no distance to compare with.
  if (before > 0 && m_touchesDelta > 0) OnPinch(m_touchesDelta / before, from, m_mousePrev);
}

// Fills the gap between two events in steps of at most a pixel along the longer axis. A delta of
// (6, -3) gives five points in between and then the end point; the start is left out.
void GestureReceiver::Stroke(const PointerEvent& event) {
  const float length = std::max({1.f, std::abs(event.delta.x), std::abs(event.delta.y)});
  // A cell may bring up a popup, which takes the finger and ends the stroke.
  const auto paint = [this](Vec2 point) {
    if (state_ == TapState::BrushMode) OnStroke(point);
  };
  for (int step = 1; float(step) < length; ++step) {
    paint(event.position - event.delta + event.delta * float(step) / length);
  }
  paint(event.position);
}

}  // namespace lumora
