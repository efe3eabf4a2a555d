#pragma once

#include "app/pools/object_pooling_manager.h"
#include "engine/core/event.h"

namespace lumora {

// A list of any length shown through a few pooled objects: only the items near the view have one.
// An object whose item has left that part is bound to one that comes into it.
template <class T>
class PooledItems {
 public:
  // Makes the object show the item at that position, and places it.
  using Binder = Callback<T&, int>;

  PooledItems() = default;
  PooledItems(std::string item_template, Binder bind)
      : item_template_(std::move(item_template)), bind_(std::move(bind)) {}

  // Every object goes back to the pool.
  void Clear() {
    for (const Slot& slot : std::exchange(slots_, {})) {
      if (slot.object) ObjectPoolingManager::Instance().DespawnPool(&slot.object->node());
    }
  }

  // Each item from `first` to `last` gets an object under `parent`, where it has none.
  void Show(Node& parent, int first, int last) {
    for (int index = first; index <= last; ++index) {
      if (Showing(index)) continue;
      Slot& slot = SpareSlot(parent, first, last);
      slot.index = index;
      bind_(*slot.object, index);
    }
  }

  template <class F>
  void ForEach(F&& each) const {
    for (const Slot& slot : slots_) {
      if (slot.object) each(*slot.object);
    }
  }

  // Its object, or null.
  T* Showing(int index) const {
    for (const Slot& slot : slots_) {
      if (slot.index == index) return slot.object.get();
    }
    return nullptr;
  }

 private:
  struct Slot {
    Ref<T> object;
    int index = -1;
  };

  Slot& SpareSlot(Node& parent, int first, int last) {
    for (Slot& slot : slots_) {
      if (slot.index < first || slot.index > last) return slot;
    }
    T& object = ObjectPoolingManager::Instance().SpawnUnder<T>(parent, item_template_);
    return slots_.emplace_back(Slot{Ref<T>(object)});
  }

  std::string item_template_;
  Binder bind_;
  std::vector<Slot> slots_;
};

}  // namespace lumora
