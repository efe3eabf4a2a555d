#pragma once

#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/math.h"

namespace lumora {

// What the command line says. An empty text stands for the usual value.
struct Options {
  std::string data_dir;
  std::string pack_dir;
  std::string server;
  std::string ca_file;
  std::string gallery_dir;
  std::string camera;
  std::string settings_file;
  std::string app_link;
  bool offline = false;
  bool verbose = false;
  IVec2 size{540, 960};

  // The driver's alone.
  std::optional<DateTime> now;
  std::optional<uint64_t> seed;
};

enum class Program { Game, Driver };

// Nothing after it has printed the help or the version. Throws a StartupError for a bad option.
std::optional<Options> ParseOptions(int argc, const char* const* argv, Program program);

}  // namespace lumora
