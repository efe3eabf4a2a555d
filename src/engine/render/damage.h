#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace lumora {

// One thing that a frame draws into the window: a hash of all that decides its pixels, and the
// window pixels it may touch.
struct Footprint {
  uint64_t look = 0;
  Rect bounds;
  // The whole pixels that it fills with opaque pixels, whatever lay there before.
  Rect hides;
  // The whole pixels inside its bounds that it leaves as they were.
  Rect clear;
};

// How many things two frames begin with alike.
size_t AlikeAtStart(std::span<const Footprint> before, std::span<const Footprint> after);

// Where two frames drawn from these footprints may differ: over what only one of them draws. What
// both draw in the same order leaves its pixels as they were, and so does a thing that both frames
// draw over with the same opaque one, and the clear part of a thing. Empty when the frames look
// alike; at most a few rectangles that do not overlap, in whole pixels, inside `window`; one round
// all that differs when too much changed.
std::vector<Rect> Damage(std::span<const Footprint> before, std::span<const Footprint> after,
                         const Rect& window);

}  // namespace lumora
