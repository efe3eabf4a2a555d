#pragma once

#include "engine/core/run_store.h"
#include "engine/scene/node.h"

namespace lumora {

// The template of a popup class, under the name that the class gives it: the PopupManager opens it
// by that name alone.
template <class T>
Template PopupTemplate(std::function<void(Node&)> build, std::string_view name = T::kTemplate) {
  return {std::string(name), std::move(build)};
}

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
