#pragma once

#include <functional>

#include "engine/image/image.h"

// Draws the cameras and then the canvases into the window.
namespace lumora::Renderer {

// A window that keeps its pixels from one frame to the next is drawn straight into. Otherwise the
// frame is kept aside and copied into the window whenever it changes.
void SetWindowKeepsPixels(bool keeps);
// What is asked of the window just before anything of a frame is drawn into it, whose buffer takes
// its size then. Each is asked only of a frame that differs from the last one.
struct WindowQuestions {
  // False when the window no longer has the size that the frame was laid out for. The frame is
  // then left undrawn, and the next one is drawn whole.
  std::function<bool()> fits_layout;
  // Asked only where the window keeps its pixels: whether its buffer holds the last frame shown,
  // so that the frame mends only where it differs. Otherwise it is drawn whole.
  std::function<bool()> holds_last_frame;
};
// The window that sets them takes them back as it ends.
void SetWindowQuestions(WindowQuestions questions);
void ForgetWindowQuestions();
// Draws the frame unless it would look like the last one, and then only where it would differ.
// Tells whether the window changed.
bool DrawIfChanged();
// Draws all of the frame. Tells whether the window changed.
bool Draw();
// Waits until the GPU has done all that was asked of it.
void Finish();
// The share of the window's pixels that the last frame drew anew: 0 when it was skipped.
float RedrawnShare();

// Both draw the frame and read it back.
Image CaptureScreen();
Image CaptureWindow();
// What the window shows now, read back without drawing.
Image ShownWindow();

}  // namespace lumora::Renderer
