#pragma once

#include <string>

namespace lumora {

// While it lives, the log goes to a rotating file with repeated lines collapsed.
class LogFile {
 public:
  // Faults in the game's own code always reach the standard error stream; `verbose` sends it all.
  LogFile(const std::string& path, bool verbose);
  LogFile(const LogFile&) = delete;
  ~LogFile();
};

}  // namespace lumora
