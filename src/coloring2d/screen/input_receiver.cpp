/*
 * Passes the recognised gestures on to the current session: tapped points go to its
 * NumberColoring, and movements, pinches and wheel notches to its camera controller.
 */
#include "coloring2d/screen/input_receiver.h"

#include "coloring2d/session/new_workbook_manager.h"

namespace lumora {
namespace {

NewWorkbookManager& Session() { return *NewWorkbookManager::Instance(); }

}  // namespace

void InputReceiver::OnTap(Vec2 point) { Session().NumberColoring().TryClickPixel(point); }

void InputReceiver::OnPan(Vec2 movement) { Session().cameraController().Move(movement); }

// The middle of the fingers is ignored, so zooming does not follow it.
void InputReceiver::OnPinch(float spread, Vec2, Vec2) {
  Session().cameraController().ChangeZoom(spread);
}

void InputReceiver::OnPinchEnd() { Session().cameraController().EndZoom(); }

void InputReceiver::OnScroll(const PointerEvent& event) {
  Session().cameraController().Scroll(event.notches);
}

}  // namespace lumora
