#pragma once

namespace lumora {

// The step in which the rewards measure how far and how fast they move over the UI: a tenth of a
// 9:16 screen's height, in canvas units.
inline constexpr float kUiStride = 192;

}  // namespace lumora
