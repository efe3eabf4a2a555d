#pragma once

#include "engine/core/math.h"

namespace lumora {

// For one movement among several of an animation: how far `t` has come from `from` to `to`.
inline float Phase(float t, float from, float to) { return Clamp01((t - from) / (to - from)); }

}  // namespace lumora
