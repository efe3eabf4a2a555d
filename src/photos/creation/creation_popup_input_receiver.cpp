/*
 * Turns pointer events into pans and zoom ratios, with the tap state deciding which of the two a
 * drag means. A press starts a drag, and a second finger, looked for on each press and each
 * update, turns it into a zoom.
 */
#include "photos/creation/creation_popup_input_receiver.h"

#include "engine/ui/input.h"

namespace lumora {

void CreationPopupInputReceiver::OnPointerDown(const PointerEvent& event) {
  m_currentTapState = TapState::Drag;
  m_pos = event.position;
  NoticeSecondFinger();
}

void CreationPopupInputReceiver::OnDrag(const PointerEvent& event) {
  if (m_currentTapState == TapState::Drag) {
    OnDragged(event.position - std::exchange(m_pos, event.position));
  } else if (m_currentTapState == TapState::Multitouch && Input::TouchCount() >= 2) {
    // Ratios run from event to event: 200 pixels growing to 220 sends 1.1. A distance of zero
    // gives no ratio and only becomes the next base.
    const float before = std::exchange(m_touchesDelta, Input::TouchDistance());
    if (before > 0) OnZoomed(m_touchesDelta / before);
  }
}

void CreationPopupInputReceiver::NoticeSecondFinger() {
  if (m_currentTapState == TapState::Multitouch || Input::TouchCount() < 2) return;
  m_touchesDelta = Input::TouchDistance();
  m_currentTapState = TapState::Multitouch;
}

}  // namespace lumora
