/*
 * Sets a graphic's opacity and leaves its other colour channels alone.
 */
#pragma once

#include "engine/render/graphic.h"

namespace lumora::UIExtents {

inline void SetAlpha(Graphic& graphic, float alpha) { graphic.color.a = alpha; }

}  // namespace lumora::UIExtents
