/*
 * Destroys per-run values newest first; each release is popped before its call, so values that a
 * destructor creates are released too.
 */
#include "engine/core/run_store.h"

#include <vector>

namespace lumora {
namespace {
std::vector<void (*)()> releases;
}

void detail::AtRunEnd(void (*release)()) { releases.push_back(release); }

void ClearRunStore() {
  while (!releases.empty()) {
    const auto release = releases.back();
    releases.pop_back();
    release();
  }
}

}  // namespace lumora
