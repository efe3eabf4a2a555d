/*
 * Finds or creates the scene node that carries a singleton, named by the type's readable,
 * namespace-qualified name.
 */
#include "app/singleton.h"

#include <cxxabi.h>

#include <cstdlib>

namespace lumora {

Node& NodeNamedAfter(const std::type_info& type) {
  // The demangler allocates the name with malloc, so it must be released with free.
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  World& world = World::Get();
  Node* node = world.FindNode(name.get());
  return node ? *node : world.SceneRoot().AddChild(name.get());
}

}  // namespace lumora
