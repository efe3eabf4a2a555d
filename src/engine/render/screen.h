#pragma once

#include "engine/core/math.h"

// The part of the window that shows the game: all of it from 3:4 to 9:21, otherwise its middle.
// Screen points are pixels from the screen's lower left corner.
namespace lumora::Screen {

inline constexpr float kCanvasWidth = 1080;

void SetWindowSize(IVec2 pixels);
IVec2 WindowSize();
// The screen's lower left corner in the window.
IVec2 Origin();

Vec2 Size();
Vec2 CanvasSize();
float PixelsPerCanvasUnit();

// Canvas points are units from the screen's centre: the world space of every UI node.
Vec2 ToCanvas(Vec2 screen_point);
Vec2 FromCanvas(Vec2 canvas_point);
// Window points are pixels from the window's top left corner.
Vec2 ToWindow(Vec2 screen_point);
Vec2 FromWindow(Vec2 window_point);

}  // namespace lumora::Screen
