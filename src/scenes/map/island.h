#pragma once

#include "rewards/map/popup_map_event.h"

namespace lumora {

// The layer of the buttons that stand on the island.
inline constexpr int kIslandButtonLayer = 8;

// The ground with all that stands on it, linked to `map`. Gives the ground.
RawImage& BuildIsland(Node& scene, PopupMapEvent& map);

}  // namespace lumora
