/*
 * Gives access by name to the pools, through one manager that stays for the run. Its OnStart must
 * have run before the first spawn, since that fills the registry the names are looked up in.
 */
#include "app/pools/object_pooling_manager.h"

#include "app/pools/simple_pool.h"
#include "engine/core/run_store.h"
#include "engine/engine.h"

namespace lumora {

ObjectPoolingManager& ObjectPoolingManager::Instance() {
  return *PerRun<Ref<ObjectPoolingManager>>();
}

Node* ObjectPoolingManager::SpawnPooling(const std::string& name, Vec3 pos, Quat quad) {
  const auto recipe = registry_.find(name);
  return recipe != registry_.end() ? &SimplePool::Spawn(recipe->second, pos, quad) : nullptr;
}

void ObjectPoolingManager::DespawnPool(Node* go) {
  if (go) SimplePool::Despawn(*go);
}

void ObjectPoolingManager::OnStart() {
  Engine::SetTargetFrameRate(60);
  Ref<ObjectPoolingManager>& m_Instance = PerRun<Ref<ObjectPoolingManager>>();
  // A second manager removes its own node and leaves the first one and its registry as they were.
  if (m_Instance) return node().DestroyImmediate();
  m_Instance = this;
  node().KeepAcrossScenes();
  // Of two templates with the same name, emplace keeps the first.
  for (const Template& recipe : templates_) registry_.emplace(recipe.name, recipe);
}

Ref<Node> ObjectPoolingManager::Place(const Ref<Node>& object, Node& parent) {
  object->SetParent(parent);
  object->position = Vec3(0);
  object->scale = Vec3(1);
  return object;
}

}  // namespace lumora
