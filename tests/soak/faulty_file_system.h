/*
 * Passes file operations on to the disk after asking `fails` whether this one shall fail. Most go
 * through Passed, which throws before the disk is touched, so a failed Write leaves the old file
 * as it was. `fails` must hold a function, as it is called unchecked.
 */
#pragma once

#include <functional>

#include "platform/file_system.h"
#include "platform/service.h"

namespace lumora {

// The disk, except that an operation fails whenever `fails` says so.
class FaultyFileSystem : public DiskFileSystem {
 public:
  explicit FaultyFileSystem(std::function<bool()> fails)
      : DiskFileSystem(Service<Folders>()), fails_(std::move(fails)) {}

  // Fails by answering false instead of throwing.
  bool Exists(const std::string& path) override { return !fails_() && Disk::Exists(path); }

  Bytes Read(const std::string& path) override { return Disk::Read(Passed(path)); }

  DateTime LastWriteTime(const std::string& path) override {
    return Disk::LastWriteTime(Passed(path));
  }

  void Write(const std::string& path, ByteView content) override {
    Disk::Write(Passed(path), content);
    // Reached only when the whole content is written.
    if (on_written) on_written(path);
  }

  // One that fails leaves half of its bytes behind.
  void Append(const std::string& path, ByteView content) override {
    // The first half goes out before `fails` is asked: of 5 bytes, 2 are written and the other 3
    // depend on the answer.
    Disk::Append(path, content.first(content.size() / 2));
    Disk::Append(Passed(path), content.subspan(content.size() / 2));
  }

  void Sync(const std::string& path) override { Disk::Sync(Passed(path)); }
  void Remove(const std::string& path) override { Disk::Remove(Passed(path)); }
  void ClearReadOnly(const std::string& path) override { Disk::ClearReadOnly(Passed(path)); }
  void CreateFolder(const std::string& path) override { Disk::CreateFolder(Passed(path)); }

  std::vector<std::string> ListFiles(const std::string& folder) override {
    return Disk::ListFiles(Passed(folder));
  }

  std::function<void(const std::string& path)> on_written;

 private:
  using Disk = DiskFileSystem;

  // Asks `fails` once for each operation, so a function that counts its calls can pick out a
  // single one.
  const std::string& Passed(const std::string& path) {
    if (fails_()) throw FileError(path + ": Input/output error");
    return path;
  }

  std::function<bool()> fails_;
};

}  // namespace lumora
