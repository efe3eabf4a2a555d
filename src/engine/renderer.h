#pragma once

#include "engine/image/image.h"

// Draws the cameras and then the canvases into the window.
namespace lumora::Renderer {

// Draws the frame unless it would look like the last one. Tells whether it drew.
bool DrawIfChanged();
void Draw();
// Waits until the GPU has done all that was asked of it.
void Finish();

// Both draw the frame and read it back.
Image CaptureScreen();
Image CaptureWindow();

}  // namespace lumora::Renderer
