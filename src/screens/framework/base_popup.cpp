/*
 * Moves popups between a closed and an open position, by slides that run as routines. InitCanvas
 * has to come first, since the closed positions are measured from the canvas. Open and Close stop
 * the running routines before they start their own, and the events mark the start and the end of
 * the movement.
 */
#include "screens/framework/base_popup.h"

#include "engine/core/clock.h"

namespace lumora {
namespace {

using Style = BasePopup::PopupOpenStyle;

constexpr float kOffScreenMargin = 50;
constexpr float kLongestStep = 0.05f;

bool IsSideways(Style style) { return style == Style::FromLeft || style == Style::FromRight; }

}  // namespace

void BasePopup::InitCanvas(Canvas& canvas, bool setClosePosition) {
  m_canvas = canvas;
  m_closedPosition = GetClosedPosition(m_openStyle);
  if (setClosePosition) node().SetAnchoredPosition(m_closedPosition);
}

Vec2 BasePopup::GetClosedPosition(PopupOpenStyle style) const {
  switch (style) {
    case Style::FromRight: return {m_canvas->Size().x + kOffScreenMargin, 0};
    case Style::FromBottom: return {0, -m_canvas->Size().y - kOffScreenMargin};
    case Style::FromLeft: return {-m_canvas->Size().x - kOffScreenMargin, 0};
    case Style::FromTop: return {0, m_canvas->Size().y - kOffScreenMargin};
    case Style::None: break;
  }
  return {0, 0};
}

void BasePopup::Open(PopupOpenStyle style) {
  SendActiveScreenEvent();
  StopAllRoutines();
  OnStartOpen();
  node().SetActive(true);
  StartRoutine(SlideIn(style));
}

void BasePopup::DefferedOpen(PopupOpenStyle style, float time) {
  node().SetActive(true);
  // Activating a hidden popup runs OnEnable, which sets the default closed position, so the one
  // for `style` has to be set after it.
  node().SetAnchoredPosition(GetClosedPosition(style));
  StartRoutine(OpenLater(style, time));
}

bool BasePopup::Close(PopupOpenStyle style) {
  StopAllRoutines();
  OnStartClose();
  if (style == Style::None) {
    // OnClose is raised before Close returns here; after a slide it comes frames later, when the
    // caller has already had its answer.
    FinishClosing();
  } else {
    StartRoutine(SlideOut(style));
  }
  return true;
}

void BasePopup::FastOpen() {
  SendActiveScreenEvent();
  node().SetActive(true);
  node().SetAnchoredPosition(m_openedPosition);
}

void BasePopup::FastClose() {
  node().SetActive(false);
  node().SetAnchoredPosition(m_closedPosition);
}

void BasePopup::OnEnable() { node().SetAnchoredPosition(m_closedPosition); }

Vec2 BasePopup::FarEnd(PopupOpenStyle style) const {
  // Only sideways styles have an end of their own; the others share the position that InitCanvas
  // took from m_openStyle.
  return IsSideways(style) ? GetClosedPosition(style) : m_closedPosition;
}

Routine BasePopup::OpenLater(PopupOpenStyle style, float time) {
  co_await Seconds(time);
  Open(style);
}

Routine BasePopup::SlideIn(PopupOpenStyle style) {
  if (style == Style::None) {
    node().SetAnchoredPosition(m_openedPosition);
  } else {
    co_await Slide(style, FarEnd(style), m_openedPosition);
    co_await NextFrame();
  }
  OnOpen();
}

Routine BasePopup::SlideOut(PopupOpenStyle style) {
  co_await Slide(style, m_openedPosition, FarEnd(style));
  FinishClosing();
}

// The speed is that of a whole slide, wherever the popup is now. It arrives with the step that
// would reach the target, so a slide ends also for a popup that is already there or beyond.
Routine BasePopup::Slide(PopupOpenStyle style, Vec2 origin, Vec2 target) {
  const int axis = IsSideways(style) ? 0 : 1;
  const float speed = (target[axis] - origin[axis]) / m_moveTime;
  for (;;) {
    co_await NextFrame();
    const float next = node().position[axis] + speed * std::min(Time::Delta(), kLongestStep);
    // On a canvas 1000 wide, FromRight runs from 1050 to 0 at -10500 a second. Two frames at the
    // 0.05 s cap lead to 525 and then to 0, where the product is 0 and the loop ends. Equal ends
    // give speed 0 and stop at the first step.
    if ((target[axis] - next) * speed <= 0) break;
    node().position[axis] = next;
  }
  node().SetAnchoredPosition(target);
}

void BasePopup::FinishClosing() {
  node().SetActive(false);
  OnClose();
}

void InstantPopup::Open() {
  // Its closing slide may still be under way.
  StopAllRoutines();
  OnOpen();
  FastOpen();
}

void InstantPopup::CloseAtOnce() {
  // Named with its class to go past any override of the virtual FastClose.
  BasePopup::FastClose();
  OnClose();
}

}  // namespace lumora
