/*
 * Checks relative paths and builds picture paths.
 */
#include "data/storage/safe_paths.h"

namespace lumora {
bool StaysInsideFolder(std::string_view path) {
  // The slashes match ".." only as a whole part: "a/.." gives "/a/../"; "a..b" passes.
  const std::string enclosed = "/" + std::string(path) + "/";
  return enclosed.find("/../") == std::string::npos && path.find('\0') == std::string::npos;
}

std::string PicturePath(const std::string& folder, std::string_view id) {
  return folder + SafeFileName(id) + ".png";
}

}  // namespace lumora
