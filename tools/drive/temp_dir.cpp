/*
 * Makes a uniquely named folder and removes it with the object.
 */
#include "drive/temp_dir.h"

#include <cstdlib>
#include <filesystem>

namespace lumora {

TempDir::TempDir() : path_(std::filesystem::temp_directory_path() / "lumora-XXXXXX") {
  // mkdtemp replaces the six X in path_ itself.
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TempDir::~TempDir() {
  // Takes the error so that a failed removal does not throw from the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace lumora
