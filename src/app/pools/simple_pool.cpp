/*
 * Lends out nodes and takes them back. Spawn pops a parked node or builds one, and the PoolMember
 * added at building leads Despawn back to the right pool.
 */
#include "app/pools/simple_pool.h"

#include <fmt/core.h>

#include "engine/core/run_store.h"
#include "engine/scene/world.h"

namespace lumora::SimplePool {
namespace {

struct Pool {
  std::vector<Ref<Node>> inactive;
  int nextId = 1;
};

struct PoolMember : Component {
  explicit PoolMember(Pool& pool) : myPool(pool) {}

  // The reference stays good while other pools are added, since a std::map does not move its
  // elements.
  Pool& myPool;
  bool parked = false;
};

struct Pools {
  std::map<std::string, Pool> pools;
  Ref<Node> m_sRoot;
};

Node& Root() {
  Ref<Node>& root = PerRun<Pools>().m_sRoot;
  if (!root) root = World::Get().SceneRoot().AddChild("PoolingRoot");
  return *root;
}

Node& TakeInactive(Pool& pool, const Template& recipe) {
  while (!pool.inactive.empty()) {
    const Ref<Node> parked = pool.inactive.back();
    pool.inactive.pop_back();
    // A parked node may have gone with its scene; its empty reference is dropped and the next one
    // tried.
    if (parked) return *parked;
  }
  Node& made = Root().AddChild(fmt::format("{} ({})", recipe.name, pool.nextId++));
  made.SetActive(false);
  recipe.build(made);
  made.Add<PoolMember>(pool);
  return made;
}

}  // namespace

Node& Spawn(const Template& recipe, Vec3 position, Quat rotation) {
  Node& object = TakeInactive(PerRun<Pools>().pools[recipe.name], recipe);
  object.Get<PoolMember>()->parked = false;
  object.SetWorldPosition(position);
  object.rotation = rotation;
  object.SetActive(true);
  return object;
}

void Despawn(Node& object) {
  PoolMember* member = object.Get<PoolMember>();
  if (!member) return object.Destroy();
  // A second despawn must not list the node twice, or two users would get it.
  if (std::exchange(member->parked, true)) return;
  object.SetActive(false);
  member->myPool.inactive.emplace_back(object);
  object.SetParent(Root());
}

}  // namespace lumora::SimplePool
