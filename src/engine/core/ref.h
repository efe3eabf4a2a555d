#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace lumora {

// Anything a Ref can point at, and so anything that can own a listener, a callback or a tween.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { Expire(); }

  bool IsAlive() const { return *alive_; }

 protected:
  // Empties every Ref to this object ahead of its destructor.
  void Expire() { *alive_ = false; }

 private:
  template <class T>
  friend class Ref;

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// A link that does not own its target and reads as empty once the target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target) {
    if (target) alive_ = static_cast<const Object*>(target)->alive_;
  }
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }

  // Throws when empty, which ends the current hook instead of the game.
  T& operator*() const {
    if (!get()) throw std::logic_error("use of an empty Ref");
    return *target_;
  }
  T* operator->() const { return &**this; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace lumora
