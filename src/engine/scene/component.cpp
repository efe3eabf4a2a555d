/*
 * Turns changes of a component's node and enabled flag into hooks, with created_ limiting OnCreate
 * to one call and running_ pairing OnEnable with OnDisable.
 */
#include "engine/scene/component.h"

#include "engine/core/failure.h"
#include "engine/scene/world.h"

namespace lumora {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  RefreshRunning();
}

bool Component::IsPaused() const { return World::Get().IsPaused() && !node_->BelongsToDevice(); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!node_->IsActiveInHierarchy()) return {};
  return Routines::Start(*this, std::move(routine));
}

void Component::Create() {
  if (created_ || !node_->IsActiveInHierarchy()) return;
  created_ = true;
  Guarded([this] { OnCreate(); });
}

void Component::RefreshRunning() {
  const bool running = created_ && enabled_ && node_->IsActiveInHierarchy();
  if (running == running_) return;
  // Stored before the hook runs, so that a hook calling SetEnabled compares against the new state
  // and does not repeat itself.
  running_ = running;
  if (running && !started_) World::Get().pending_starts_.emplace_back(this);
  Guarded([&] { running ? OnEnable() : OnDisable(); });
}

void Component::Destroy() {
  if (created_) Guarded([this] { OnDestroy(); });
}

}  // namespace lumora
