#pragma once

#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace lumora::SystemExtends {

// Calls a callback or raises an event only when it is set.
template <class Action, class... Args>
void SafeInvoke(const Action& action, Args&&... args) {
  if (action) action(std::forward<Args>(args)...);
}

template <class T>
void Shuffle(std::vector<T>& list) {
  for (int n = int(list.size()); n > 1; --n) std::swap(list[Random::Range(0, n)], list[n - 1]);
}

}  // namespace lumora::SystemExtends
