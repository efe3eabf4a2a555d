/*
 * Raises the bar one percent every 0.03 seconds to about 90, then sets 100 and hides the node.
 */
#include "app/fitting/loading.h"

#include <fmt/core.h>

namespace lumora {

Routine Loading::Fill() {
  while (_progress < kLoadingEnd) {
    _progress += kLoadingStep;
    txtProgress->text = fmt::format("Loading {:.4g}%", _progress * 100);
    slider->SetValue(_progress * 100);
    co_await Seconds(kLoadingInterval);
  }
  slider->SetValue(100);
  node().SetActive(false);
}

}  // namespace lumora
