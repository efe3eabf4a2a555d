#pragma once

#include "engine/scene/node.h"

// Objects that are used again instead of being made anew, in one pool for each template name. They
// belong to the scene that made them; the pools last for the run.
namespace lumora::SimplePool {

// The object returned last, or else a new one; active, at that place in the world.
Node& Spawn(const Template& recipe, Vec3 position, Quat rotation);
// An object that came from no pool is destroyed; one that is already parked stays as it is.
void Despawn(Node& object);

}  // namespace lumora::SimplePool
