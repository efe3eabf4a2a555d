/*
 * Reads whole files below a root folder that is kept per run, so each run has to call SetRoot
 * before Path or Read.
 */
#include "engine/core/resources.h"

#include <fstream>

#include "engine/core/run_store.h"

namespace lumora::Resources {
namespace {
struct Root {
  std::string folder;
};
}  // namespace

void SetRoot(std::string folder) { PerRun<Root>().folder = std::move(folder); }

std::string Path(std::string_view name) { return PerRun<Root>().folder + "/" + std::string(name); }

std::optional<Bytes> Read(std::string_view name) {
  // Opened at its end, so that tellg gives the size.
  std::ifstream file(Path(name), std::ios::binary | std::ios::ate);
  if (!file || file.tellg() < 0) return {};
  Bytes bytes(size_t(file.tellg()));
  file.seekg(0).read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
  // A read that comes up short sets the fail bit, so a partial file gives nothing.
  if (!file) return {};
  return bytes;
}

}  // namespace lumora::Resources
