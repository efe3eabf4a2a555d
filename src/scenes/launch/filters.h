#pragma once

#include "engine/render/texture.h"

namespace lumora {

// No overlay, then bevelled tiles, then round beads.
std::vector<TexturePtr> FilterOverlays();

}  // namespace lumora
