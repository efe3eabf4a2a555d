/*
 * Fits the game's screen into the window and converts points between window, screen and canvas.
 * Everything derives from the two sizes that SetWindowSize stores.
 */
#include "engine/render/screen.h"

#include "engine/core/run_store.h"

namespace lumora::Screen {
namespace {

struct Sizes {
  IVec2 window{540, 960};
  IVec2 screen{540, 960};
};

}  // namespace

void SetWindowSize(IVec2 pixels) {
  // At least 4 pixels a side keeps the screen's sizes above zero, as they are divided by later.
  const IVec2 window = glm::max(pixels, IVec2(4));
  // A window of 1920 by 1080 gives a screen of 810 by 1080 with its origin at (555, 0); one of
  // 1000 by 3000 gives 1000 by 2333.
  PerRun<Sizes>() = {window,
                     {std::min(window.x, window.y * 3 / 4), std::min(window.y, window.x * 21 / 9)}};
}

IVec2 WindowSize() { return PerRun<Sizes>().window; }
IVec2 Origin() { return (WindowSize() - PerRun<Sizes>().screen) / 2; }

Vec2 Size() { return PerRun<Sizes>().screen; }
Vec2 CanvasSize() { return {kCanvasWidth, Size().y * kCanvasWidth / Size().x}; }
float PixelsPerCanvasUnit() { return Size().x / kCanvasWidth; }

// On a screen of 540 by 960 a unit is half a pixel, so the top right corner becomes (540, 960).
Vec2 ToCanvas(Vec2 screen_point) { return (screen_point - Size() / 2.f) / PixelsPerCanvasUnit(); }
Vec2 FromCanvas(Vec2 canvas_point) { return canvas_point * PixelsPerCanvasUnit() + Size() / 2.f; }

Vec2 ToWindow(Vec2 screen_point) {
  const Vec2 point = screen_point + Vec2(Origin());
  return {point.x, float(WindowSize().y) - point.y};
}

Vec2 FromWindow(Vec2 window_point) {
  // Undoes ToWindow in reverse: y is turned over first, then the origin is taken off.
  return Vec2(window_point.x, float(WindowSize().y) - window_point.y) - Vec2(Origin());
}

}  // namespace lumora::Screen
