/*
 * Counts a picture's distinct colours by collecting its pixels in a set, so each call walks the
 * whole picture, and it logs the outcome.
 */
#include "photos/creation/texture_coloring.h"

#include <set>

#include "app/services/debug_logger.h"

namespace lumora::TextureColoring {

bool CheckToNeedConverColor(const Image& texture, int maxColorCount) {
  const int count = int(std::set(texture.pixels.begin(), texture.pixels.end()).size());
  const bool needed = count >= maxColorCount;
  DebugLogger::Log(fmt::format("CheckToNeedConverColor = {} {}", needed, count));
  return needed;
}

}  // namespace lumora::TextureColoring
