#pragma once

#include "engine/core/run_store.h"
#include "engine/scene/node.h"

namespace lumora {

// Keeps its node alive across scene loads.
class DontDestroyOnLoad : public Component {
  void OnCreate() override { node().KeepAcrossScenes(); }
};

// Keeps the first node that carries it alive across scene loads, and destroys every later one.
class OnlyObject : public Component {
  void OnCreate() override {
    Ref<OnlyObject>& m_Instance = PerRun<Ref<OnlyObject>>();
    if (m_Instance) return node().DestroyImmediate();
    m_Instance = this;
    node().KeepAcrossScenes();
  }
};

}  // namespace lumora
