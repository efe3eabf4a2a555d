#pragma once

#include <functional>

#include "platform/file_system.h"
#include "platform/service.h"

namespace lumora {

// The disk, but full whenever `is_full` says so: what would grow a file fails with no space, and
// an append that fails leaves part of its bytes behind. Reading goes on.
class FullDiskFileSystem : public DiskFileSystem {
 public:
  explicit FullDiskFileSystem(std::function<bool()> is_full)
      : DiskFileSystem(Service<Folders>()), is_full_(std::move(is_full)) {}

  void Write(const std::string& path, ByteView content) override;
  void Append(const std::string& path, ByteView content) override;

 private:
  std::function<bool()> is_full_;
};

// How the disk fails a database at the moment.
enum class DatabaseFault {
  None,
  // Nothing is written.
  Full,
  // No file can be made, though those there are written.
  NoInodes,
  // Nothing is read.
  ReadError,
};

// While one lives, every database opened goes to a disk that is full whenever `is_full` says so,
// or that fails as `fault` says. It keeps count of the files written since they were last synced.
class FullDiskForDatabases {
 public:
  explicit FullDiskForDatabases(std::function<bool()> is_full);
  explicit FullDiskForDatabases(std::function<DatabaseFault()> fault);
  FullDiskForDatabases(const FullDiskForDatabases&) = delete;
  ~FullDiskForDatabases();

  // Every byte written has been synced, as a power cut would find it.
  static bool AllSynced();
};

}  // namespace lumora
