#include "engine/scene/world.h"

#include "engine/core/clock.h"
#include "engine/core/failure.h"
#include "engine/core/run_store.h"
#include "engine/scene/tween.h"

namespace lumora {

World& World::Get() { return PerRun<World>(); }

// The device's own nodes and those that outlive a scene lie beside the scene, which a load
// replaces.
World::World() {
  root_.active_in_hierarchy_ = true;
  device_ = &root_.AddChild("Device");
  persistent_ = &root_.AddChild("Persistent");
  scene_ = &root_.AddChild("");
}

Node* World::FindNode(std::string_view name) {
  Node* found = nullptr;
  root_.ForEachActive([&](Node& node) {
    if (!found && node.name == name) found = &node;
  });
  return found;
}

void World::AddScene(Template scene) { scenes_[scene.name] = std::move(scene); }

void World::LoadScene(const std::string& name) {
  if (!scenes_.contains(name)) throw std::invalid_argument("no scene is called " + name);
  next_scene_ = name;
}

Routine World::LoadSceneAsync(std::string name) {
  LoadScene(name);
  while (next_scene_) co_await NextFrame();
}

void World::SetPaused(PauseReason reason, bool paused) {
  pause_reasons_ = paused ? pause_reasons_ | int(reason) : pause_reasons_ & ~int(reason);
  if (!in_frame_) ApplyPause();
}

void World::BeginFrame(float seconds) {
  in_frame_ = true;
  Time::Advance(seconds, paused_);
  if (next_scene_ && !paused_) SwitchScene();
}

void World::RunBehaviour() {
  RunPendingStarts();
  fixed_time_owed_ += Time::Delta();
  for (; fixed_time_owed_ >= Time::kFixedStep; fixed_time_owed_ -= Time::kFixedStep) {
    CallRunning(&Component::FixedUpdate);
  }
  CallRunning(&Component::Update);
  Routines::Step();
  if (!paused_) Tweens::Step();
  for (const Ref<Node>& node : std::exchange(doomed_, {})) {
    if (node) node->DestroyImmediate();
  }
  // What appeared during this frame starts before it is first drawn.
  RunPendingStarts();
  root_.RefreshLayout();
}

void World::EndFrame() {
  Routines::StepEndOfFrame();
  FreeDestroyed();
  in_frame_ = false;
  ApplyPause();
}

void World::Shutdown() {
  // The scene goes as a whole, as in a load, so that its hooks still find each other.
  std::exchange(scene_, &root_.AddChild(""))->DestroyImmediate();
  for (Node* branch : {scene_, persistent_, device_}) {
    while (!branch->children_.empty()) branch->children_.back()->DestroyImmediate();
  }
  FreeDestroyed();
}

void World::ApplyPause() {
  // A resume hook may show an ad, which pauses again.
  while (paused_ != (pause_reasons_ != 0)) {
    paused_ = !paused_;
    in_frame_ = true;
    CallRunning(paused_ ? &Component::OnPause : &Component::OnResume, /*even_paused=*/true);
    in_frame_ = false;
  }
}

void World::SwitchScene() {
  const Template& recipe = scenes_.at(*std::exchange(next_scene_, std::nullopt));
  Node* old_scene = std::exchange(scene_, &root_.AddChild(recipe.name));
  scene_->SetActive(false);
  old_scene->DestroyImmediate();
  // No hook is running, so it can go now, and with it every owner that its components hold.
  FreeDestroyed();
  Guarded([&] { recipe.build(*scene_); });
  scene_->SetActive(true);
}

void World::FreeDestroyed() {
  Routines::Sweep();
  graveyard_.clear();
}

void World::RunPendingStarts() {
  std::vector<Ref<Component>> paused;
  // By index, since a start hook may enable more components.
  for (size_t i = 0; i < pending_starts_.size(); ++i) {
    Component* component = pending_starts_[i].get();
    if (!component || component->started_ || !component->running_) continue;
    if (component->IsPaused()) {
      paused.emplace_back(component);
      continue;
    }
    component->started_ = true;
    Guarded([&] { component->OnStart(); });
  }
  pending_starts_ = std::move(paused);
}

void World::CallRunning(void (Component::*hook)(), bool even_paused) {
  std::vector<Component*> components;
  (paused_ && !even_paused ? *device_ : root_).ForEachActive([&](const Node& node) {
    for (const auto& component : node.components_) components.push_back(component.get());
  });
  for (Component* component : components) {
    if (component->running_ && (component->started_ || even_paused)) {
      Guarded([&] { (component->*hook)(); });
    }
  }
}

}  // namespace lumora
