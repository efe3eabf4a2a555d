#pragma once

#include <map>
#include <optional>

#include "engine/scene/node.h"

namespace lumora {

// Why the game stands still. It runs while there is no reason.
enum class PauseReason { Background = 1, Covered = 2 };

// The run's tree of nodes: the active scene, what outlives scenes, and the device's own sheets.
class World {
 public:
  static World& Get();

  World();

  Node& Root() { return root_; }
  Node& SceneRoot() { return *scene_; }
  Node& PersistentRoot() { return *persistent_; }
  // For what the device shows over the game. It outlives scenes, and while the game is paused it
  // still gets input, updates and routines, on unscaled time.
  Node& DeviceRoot() { return *device_; }

  // The first component of that type on an active node.
  template <class T>
  T* Find() {
    T* found = nullptr;
    root_.ForEachActive([&](const Node& node) { found = found ? found : node.Get<T>(); });
    return found;
  }
  Node* FindNode(std::string_view name);

  // --- Scenes ---
  void AddScene(Template scene);
  const std::string& SceneName() const { return scene_->name; }
  // Replaces the active scene when the next frame begins. Of several requests the last one counts.
  void LoadScene(const std::string& name);
  // The same, for a routine that goes on once the scene is there. Its owner must outlive the load.
  Routine LoadSceneAsync(std::string name);

  // --- Pause ---
  // Takes effect between frames, so that no pause hook runs inside another hook.
  void SetPaused(PauseReason reason, bool paused);
  bool IsPaused() const { return paused_; }
  bool IsPausedBy(PauseReason reason) const { return pause_reasons_ & int(reason); }

  // --- The steps of a frame, in their order ---
  void BeginFrame(float seconds);
  void RunBehaviour();
  void EndFrame();

  // Destroys every node, with hooks.
  void Shutdown();

 private:
  friend class Component;
  friend class Node;

  void ApplyPause();
  void SwitchScene();
  void FreeDestroyed();
  void RunPendingStarts();
  void CallRunning(void (Component::*hook)(), bool even_paused = false);

  Node root_{"World"};
  Node* device_;
  Node* persistent_;
  Node* scene_;
  std::map<std::string, Template> scenes_;
  std::optional<std::string> next_scene_;

  std::vector<Ref<Component>> pending_starts_;
  std::vector<Ref<Node>> doomed_;
  std::vector<std::unique_ptr<Node>> graveyard_;

  float fixed_time_owed_ = 0;
  int pause_reasons_ = 0;
  bool paused_ = false;
  bool in_frame_ = false;
};

}  // namespace lumora
