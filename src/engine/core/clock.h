#pragma once

#include <cstdint>
#include <ctime>

#include "engine/core/date_time.h"

namespace lumora {

// Game time, in seconds. It stands still while the game is paused.
namespace Time {

inline constexpr float kFixedStep = 0.02f;

float Now();
float Delta();
// The length of this frame whatever the time scale, and also while the game is paused.
float UnscaledDelta();
int64_t Frame();

float Scale();
void SetScale(float scale);

// The frame loop's: begins the next frame.
void Advance(float seconds, bool paused);

}  // namespace Time

// The calendar. It follows the machine's clock unless it was set.
namespace WallClock {

DateTime Local();
DateTime Utc();
DateTime FromMachineTime(const timespec& time, bool local);

// From now on the clock shows `local` plus the frames that pass, in a zone without offset.
void Set(DateTime local);

}  // namespace WallClock

}  // namespace lumora
