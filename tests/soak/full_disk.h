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

// While one lives, every database opened goes to a disk that is full whenever `is_full` says so.
class FullDiskForDatabases {
 public:
  explicit FullDiskForDatabases(std::function<bool()> is_full);
  FullDiskForDatabases(const FullDiskForDatabases&) = delete;
  ~FullDiskForDatabases();
};

}  // namespace lumora
