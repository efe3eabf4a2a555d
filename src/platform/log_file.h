#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "platform/file_system.h"

namespace lumora {

// While it lives, the log goes to a rotating file with repeated lines collapsed.
class LogFile {
 public:
  // Faults in the game's own code always reach the standard error stream; `verbose` sends it all.
  // The log lies in `folders`, which it follows no link inside.
  LogFile(const std::string& path, const Folders& folders, bool verbose);
  LogFile(const LogFile&) = delete;
  ~LogFile();

 private:
  // A stream of its own to the terminal, which stays open while a library's chatter on the
  // standard error stream is silenced.
  std::unique_ptr<FILE, int (*)(FILE*)> terminal_;
};

}  // namespace lumora
