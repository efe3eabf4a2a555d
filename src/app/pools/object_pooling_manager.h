#pragma once

#include <map>

#include "engine/scene/node.h"

namespace lumora {

// The front of the pools: it knows their templates by name. It also sets the frame rate.
class ObjectPoolingManager : public Component {
 public:
  explicit ObjectPoolingManager(std::vector<Template> templates)
      : templates_(std::move(templates)) {}

  static ObjectPoolingManager& Instance();

  // Nothing when no template has that name. A reused object keeps what its last user left on it.
  Node* SpawnPooling(const std::string& name, Vec3 pos, Quat quad = kNoRotation);
  // For UI objects: the T of a spawned object that now lies at `parent`'s anchor, with scale 1.
  template <class T>
  T& SpawnUnder(Node& parent, const std::string& name) {
    return *Place(SpawnPooling(name, Vec3(0)), parent)->Get<T>();
  }
  void DespawnPool(Node* go);

 private:
  void OnStart() override;
  static Ref<Node> Place(const Ref<Node>& object, Node& parent);

  std::vector<Template> templates_;
  std::map<std::string, Template> registry_;
};

}  // namespace lumora
