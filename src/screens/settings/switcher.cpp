/*
 * Moves the knob to the side that matches the value, at once or over about 0.1 seconds, and ends
 * in Settle for the exact position.
 */
#include "screens/settings/switcher.h"

#include "engine/core/clock.h"

namespace lumora {
namespace {

// From one end to the other.
constexpr float kTravelSeconds = 0.1f;
// Keeps a slow frame from carrying the knob more than half the track.
constexpr float kLongestStep = 0.05f;

}  // namespace

void Switcher::UpdateState(bool value, bool fast) {
  if (!fast && value == value_) return;
  value_ = value;
  StopAllRoutines();
  if (fast) {
    Settle();
  } else {
    StartRoutine(Slide());
  }
}

void Switcher::Settle() {
  if (!m_pointer || !m_background) return;
  m_pointer->SetAnchoredPosition({RestingPlace(), 0});
  Tint();
}

Routine Switcher::Slide() {
  // Signed by direction: with a delta of 100 it is 2000 or -2000 units a second.
  const float speed = RestingPlace() * 2 / kTravelSeconds;
  for (;;) {
    co_await NextFrame();
    float& x = m_pointer->position.x;
    // The track changes colour once the knob has crossed the middle.
    if ((x > 0) == value_) Tint();
    x += speed * std::min(Time::Delta(), kLongestStep);
    if ((RestingPlace() - x) * speed <= 0) break;
  }
  Settle();
}

}  // namespace lumora
