#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/bytes.h"
#include "engine/core/date_time.h"

namespace lumora {

// Where the game's files lie. No value ends with a slash.
struct Folders {
  // Marks `temporary` as a folder that the game made for itself, which each start empties.
  static constexpr char kTemporaryMark[] = ".lumora-temporary";

  std::string persistent;
  std::string temporary;
  std::string packed;
  // The player's own pictures. It may not exist yet.
  std::string gallery;
};

class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Every operation but Exists throws a FileError when it fails. None follows a link in place of a
// file or waits for a pipe: only plain files are read and written, and a link is replaced, never
// written through. Inside the data folder and the temporary one, a link in place of a folder is
// not followed either: what lies below it is missing, and cannot be written.
class FileSystem {
 public:
  // Far above any file the game writes, and above a server's largest reply with what wraps it.
  static constexpr size_t kMaxFileBytes = size_t(64) << 20;

  virtual ~FileSystem() = default;

  virtual bool Exists(const std::string& path) = 0;
  // A file above kMaxFileBytes fails, as a damaged one does.
  virtual Bytes Read(const std::string& path) = 0;
  // In local time.
  virtual DateTime LastWriteTime(const std::string& path) = 0;
  // Replaces the whole file, or after a failure leaves its earlier content standing. This and
  // Append make the file's folders again when they have gone, but only inside the data folder.
  virtual void Write(const std::string& path, ByteView content) = 0;
  // Adds to the end of a file, making it if need be. What was added survives a kill of the
  // process; after Sync it also survives a power cut.
  virtual void Append(const std::string& path, ByteView content) = 0;
  virtual void Sync(const std::string& path) = 0;
  virtual void Remove(const std::string& path) = 0;
  virtual void ClearReadOnly(const std::string& path) = 0;

  virtual void CreateFolder(const std::string& path) = 0;
  // The names of the plain files that lie directly in a folder, sorted. A link in place of the
  // folder fails.
  virtual std::vector<std::string> ListFiles(const std::string& folder) = 0;
};

class DiskFileSystem : public FileSystem {
 public:
  // The game's own folders are those of the Folders service at each call, or else `folders`.
  DiskFileSystem() = default;
  explicit DiskFileSystem(const Folders& folders) : folders_(folders) {}

  bool Exists(const std::string& path) override;
  Bytes Read(const std::string& path) override;
  DateTime LastWriteTime(const std::string& path) override;
  void Write(const std::string& path, ByteView content) override;
  void Append(const std::string& path, ByteView content) override;
  void Sync(const std::string& path) override;
  void Remove(const std::string& path) override;
  void ClearReadOnly(const std::string& path) override;
  void CreateFolder(const std::string& path) override;
  std::vector<std::string> ListFiles(const std::string& folder) override;

 private:
  const Folders* Own() const;

  std::optional<Folders> folders_;
};

}  // namespace lumora
