#pragma once

#include "engine/render/particle_system.h"
#include "scenes/kit/ui.h"

namespace lumora {

// The look of the scraps; how they fly is for the caller to add.
ParticleStyle Confetti();

// A burst that is thrown up from that far below the card's top edge, and rains down over it.
ParticleSystem& ConfettiBurst(Ui card, float depth);

}  // namespace lumora
