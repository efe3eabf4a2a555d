#pragma once

#include "host/options.h"
#include "platform/file_system.h"

namespace lumora {

// Where resources/ and pack/ lie: beside a built program, or under the prefix of an installed one.
std::string FindShareFolder();

// The player's folders, made if need be and held against a second copy of the game.
class DataFolder {
 public:
  // Throws a StartupError when they cannot be written or are in use. From then on a limit on the
  // size of files makes a write fail, and never ends the process.
  explicit DataFolder(const Options& options);
  DataFolder(const DataFolder&) = delete;
  ~DataFolder();

  const Folders& folders() const { return folders_; }

 private:
  void OpenTemporaryFolder(const std::string& path);
  void Release();

  Folders folders_;
  int lock_ = -1;
  // Made for this run alone, and removed at its end.
  bool fresh_temporary_ = false;
};

}  // namespace lumora
