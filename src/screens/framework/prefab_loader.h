#pragma once

#include "engine/core/run_store.h"
#include "engine/scene/node.h"

namespace lumora {

// Holds the popups' templates for the run.
class PrefabLoader : public Component {
 public:
  explicit PrefabLoader(std::vector<Template> templates) : popups(std::move(templates)) {}

  // The first template of that name, or none.
  static const Template* Load(std::string_view name) {
    const auto& all = PerRun<Ref<PrefabLoader>>()->popups;
    const auto found = std::ranges::find(all, name, &Template::name);
    return found != all.end() ? &*found : nullptr;
  }

 private:
  void OnStart() override {
    PerRun<Ref<PrefabLoader>>() = this;
    node().KeepAcrossScenes();
  }

  std::vector<Template> popups;
};

}  // namespace lumora
