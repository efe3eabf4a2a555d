#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace lumora {

// Who hears the back key, asked in this order; within a layer, the one offered last first. The
// first whose `take` answers true has the key, and nobody after it hears of it.
enum class BackLayer {
  // The device's own sheets and ads, over everything the game shows.
  Device,
  // A sheet or an enlarged picture over one of the game's screens.
  Overlay,
  // The scene's screens and popups.
  Screens,
};

namespace BackKey {

// Offers `owner` the key for as long as it runs and is not paused, until it is withdrawn or gone.
// An owner offered again moves to the top of its layer.
void Offer(Component& owner, BackLayer layer, std::function<bool()> take);
void Withdraw(const Component& owner);

// The frame loop's, when the key went down.
void Route();

}  // namespace BackKey

}  // namespace lumora
