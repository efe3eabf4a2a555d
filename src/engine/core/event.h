#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/failure.h"
#include "engine/core/ref.h"

namespace lumora {

// A function that is dropped with its owner. Calling an unset or dropped one does nothing.
//   Callback<bool>{this, [this](bool ok) { ... }}      Callback<bool>{this, &Tile::OnLoaded}
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  Callback(Object* owner, std::function<void(Args...)> function)
      : owner_(owner), function_(std::move(function)) {}
  template <class T, class Method>
  requires std::is_member_function_pointer_v<Method> Callback(T* owner, Method method)
      : Callback(owner, [owner, method](Args... args) { (owner->*method)(args...); }) {}

  explicit operator bool() const { return owner_ && function_; }
  const Object* owner() const { return owner_.get(); }

  void operator()(Args... args) const {
    if (!*this) return;
    // A copy, since the call may well replace the callback it came through.
    Guarded([&, function = function_] { function(args...); });
  }

 private:
  Ref<Object> owner_;
  std::function<void(Args...)> function_;
};

// Calls its listeners in the order they were added. A listener added while the event is raised
// hears the next raise; one removed meanwhile is not called any more.
template <class... Args>
class Event {
 public:
  void Add(Callback<Args...> listener) {
    std::erase_if(listeners_, [](const auto& entry) { return !*entry; });
    listeners_.push_back(std::make_shared<Callback<Args...>>(std::move(listener)));
  }

  template <class T, class F>
  void Add(T* owner, F listener) {
    Add(Callback<Args...>(owner, std::move(listener)));
  }

  // Removes every listener of that owner.
  void Remove(const Object* owner) {
    for (const auto& entry : listeners_) {
      if (entry->owner() == owner) *entry = nullptr;
    }
  }

  void Clear() {
    for (const auto& entry : listeners_) *entry = nullptr;
  }

  // True while anyone listens.
  explicit operator bool() const {
    for (const auto& entry : listeners_) {
      if (*entry) return true;
    }
    return false;
  }

  void operator()(Args... args) const {
    for (const auto& entry : Listeners(listeners_)) (*entry)(args...);
  }

 private:
  using Listeners = std::vector<std::shared_ptr<Callback<Args...>>>;
  Listeners listeners_;
};

}  // namespace lumora
