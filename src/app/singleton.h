#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/run_store.h"
#include "engine/scene/world.h"

namespace lumora {

// The active node named after a type, which is made in the active scene when there is none.
Node& NodeNamedAfter(const std::type_info& type);

// Base of the managers that exist once for a scene or for the run.
template <class T>
class Singleton : public Component {
 public:
  // The T of the loaded scenes, or else a new one.
  static T& Instance() {
    if (T* existing = Existing()) return *existing;
    T& made = NodeNamedAfter(typeid(T)).template Add<T>();
    PerRun<Store>()._instance = made;
    return made;
  }

  // As Instance, but makes none.
  static T* Existing() {
    Ref<T>& instance = PerRun<Store>()._instance;
    if (!instance) instance = World::Get().Find<T>();
    return instance.get();
  }

 private:
  struct Store {
    Ref<T> _instance;
  };
};

}  // namespace lumora
