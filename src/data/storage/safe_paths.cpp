#include "data/storage/safe_paths.h"

#include <fmt/core.h>

#include <cstdint>

namespace lumora {
namespace {

// Leaves room for the endings within the 255 bytes that file systems allow.
constexpr size_t kLongestName = 240;
constexpr size_t kKeptOfOverlongName = 200;

uint64_t Fnv1a(std::string_view text) {
  uint64_t hash = 0xCBF29CE484222325;
  for (const unsigned char c : text) hash = (hash ^ c) * 0x100000001B3;
  return hash;
}

}  // namespace

std::string SafeFileName(std::string_view id) {
  std::string name;
  for (const unsigned char c : id) {
    if (c < ' ' || c == '/' || c == '\\' || c == '%') {
      name += fmt::format("%{:02X}", c);
    } else {
      name += char(c);
    }
  }
  if (name.size() <= kLongestName) return name;
  return fmt::format("{}%-{:016x}", name.substr(0, kKeptOfOverlongName), Fnv1a(id));
}

bool StaysInsideFolder(std::string_view path) {
  const std::string enclosed = "/" + std::string(path) + "/";
  return enclosed.find("/../") == std::string::npos && path.find('\0') == std::string::npos;
}

std::string PicturePath(const std::string& folder, std::string_view id) {
  return folder + SafeFileName(id) + ".png";
}

}  // namespace lumora
