/*
 * Parses arbitrary text as history and aborts when a step with vectors does not come back, alone
 * and equal, from its own text.
 */
#include "data/works/history.h"

#include <cstdlib>

#include "engine/core/bytes.h"

namespace lumora {

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (const HistoryStep& step : ParseHistory(AsText({data, size}))) {
    if (!step.Vectors.empty() && ParseHistory(step.ToString()) != std::vector{step}) std::abort();
  }
  return 0;
}

}  // namespace lumora
