#pragma once

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace lumora {

class Node;

// A piece of behaviour on a node. Make one with Node::Add.
class Component : public Object {
 public:
  Node& node() const { return *node_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, and on a node that is active in the hierarchy.
  bool IsRunning() const { return running_; }
  // While the game is paused only the device's own nodes go on.
  bool IsPaused() const;

  // The first step runs inside this call. Deactivating or destroying the node ends the routine;
  // on an inactive node none starts.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines() { ++routine_generation_; }

 protected:
  // Once, when the node is first active, after its whole scene or template is built and linked.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the first update.
  virtual void OnStart() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  // Every frame before drawing, children before their parents.
  virtual void Layout() {}
  virtual void OnDisable() {}
  // Only after OnCreate.
  virtual void OnDestroy() {}
  virtual void OnPause() {}
  virtual void OnResume() {}

 private:
  friend class Node;
  friend class World;
  friend struct RunningRoutine;

  void Create();
  // Calls OnEnable or OnDisable when the running state is out of date.
  void RefreshRunning();
  void Destroy();

  Node* node_ = nullptr;
  unsigned routine_generation_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
};

}  // namespace lumora
