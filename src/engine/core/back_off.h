#pragma once

#include <algorithm>

namespace lumora {

// How long to wait before the next try of something that failed `attempt` times in a row: 2 s,
// then twice as long each time up to about a minute, so that a busy service is not flooded.
inline float BackOffSeconds(int attempt) { return float(1 << std::clamp(attempt, 1, 6)); }

}  // namespace lumora
