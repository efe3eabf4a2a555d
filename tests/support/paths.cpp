/*
 * Gives the folders and the emulator command fixed by build macros, and reads and writes whole
 * files as raw bytes.
 */
#include "support/paths.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace lumora {

std::string ShareDir() { return LUMORA_SHARE_DIR; }
std::string TestsDir() { return LUMORA_TESTS_DIR; }
std::string Emulator() { return LUMORA_EMULATOR; }

std::string ReadText(const std::string& path) {
  std::ostringstream content;
  // Streaming from a file that did not open inserts nothing, so the text stays empty.
  content << std::ifstream(path, std::ios::binary).rdbuf();
  return content.str();
}

void WriteText(const std::string& path, const std::string& content) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << content;
}

}  // namespace lumora
