#include "screens/framework/back_key_overlay.h"

#include <vector>

#include "engine/core/run_store.h"

namespace lumora {
namespace {

// In the order they were shown.
std::vector<Ref<BackKeyOverlay>>& Shown() { return PerRun<std::vector<Ref<BackKeyOverlay>>>(); }

}  // namespace

bool BackKeyOverlay::CloseShown() {
  std::erase_if(Shown(), [](const Ref<BackKeyOverlay>& overlay) { return !overlay; });
  if (Shown().empty()) return false;
  Shown().back()->CloseByBackKey();
  return true;
}

void BackKeyOverlay::OnEnable() { Shown().emplace_back(this); }

void BackKeyOverlay::OnDisable() {
  std::erase_if(Shown(),
                [this](const Ref<BackKeyOverlay>& overlay) { return overlay.get() == this; });
}

}  // namespace lumora
