#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/bytes.h"
#include "engine/core/date_time.h"

namespace lumora {

// A folder as it was opened: whatever becomes of its path later, what lies inside it is reached
// through this. Copies share it, and the last one closes it.
class OpenedFolder {
 public:
  OpenedFolder() = default;
  // Takes the descriptor over.
  explicit OpenedFolder(int descriptor);

  int get() const { return descriptor_ ? *descriptor_ : -1; }
  explicit operator bool() const { return get() >= 0; }

 private:
  std::shared_ptr<const int> descriptor_;
};

// Where the game's files lie. No value ends with a slash.
struct Folders {
  // Marks `temporary` as a folder that the game made for itself, which each start empties.
  static constexpr char kTemporaryMark[] = ".lumora-temporary";
  // What Share puts in `temporary`.
  static constexpr char kSharedImage[] = "sharedImage.png";

  std::string persistent;
  std::string temporary;
  std::string packed;
  // The player's own pictures. It may not exist yet.
  std::string gallery;
  // `persistent` and `temporary` as the start opened them, if it did; else they are opened by path.
  OpenedFolder opened_persistent;
  OpenedFolder opened_temporary;
};

// A name read from a file or from the server, as one file name. An ordinary one stays as it is.
// In others the separators and the like are escaped as %XX, a name of dots alone or none at all
// too, and an overlong one is shortened, such that different names stay different. Add an ending
// to it.
std::string SafeFileName(std::string_view name);

class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Every operation but Exists throws a FileError when it fails. None follows a link in place of a
// file or waits for a pipe: only plain files are read and written, and a link is replaced, never
// written through. Inside the data folder and the temporary one, a link in place of a folder is
// not followed either: what lies below it is missing, and cannot be written. A file with other
// links is not the game's alone: it is replaced, never written or appended to in place.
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
  // process; after Sync it also survives a power cut. A file with other links becomes a copy of
  // its own first.
  virtual void Append(const std::string& path, ByteView content) = 0;
  virtual void Sync(const std::string& path) = 0;
  virtual void Remove(const std::string& path) = 0;
  // Renames a file within its folder; `to` is a bare name.
  virtual void Rename(const std::string& path, const std::string& to) = 0;
  // The size of a plain file in bytes.
  virtual uint64_t Size(const std::string& path) = 0;
  virtual void ClearReadOnly(const std::string& path) = 0;

  virtual void CreateFolder(const std::string& path) = 0;
  // The names of the plain files that lie directly in a folder, sorted. A link in place of the
  // folder fails.
  virtual std::vector<std::string> ListFiles(const std::string& folder) = 0;
};

class DiskFileSystem : public FileSystem {
 public:
  // Without folders of the game's own, as for the files that the player names.
  DiskFileSystem() = default;
  // Opens those of `folders` that are not open yet. Inside the temporary one, files are reached
  // through it as it was opened.
  explicit DiskFileSystem(const Folders& folders);

  bool Exists(const std::string& path) override;
  Bytes Read(const std::string& path) override;
  DateTime LastWriteTime(const std::string& path) override;
  void Write(const std::string& path, ByteView content) override;
  void Append(const std::string& path, ByteView content) override;
  void Sync(const std::string& path) override;
  void Remove(const std::string& path) override;
  void Rename(const std::string& path, const std::string& to) override;
  uint64_t Size(const std::string& path) override;
  void ClearReadOnly(const std::string& path) override;
  void CreateFolder(const std::string& path) override;
  std::vector<std::string> ListFiles(const std::string& folder) override;
  // Every name in a folder, of whatever kind, sorted.
  std::vector<std::string> ListNames(const std::string& folder);

 private:
  const Folders* Own() const { return folders_ ? &*folders_ : nullptr; }
  std::vector<std::string> List(const std::string& folder, bool files_only);

  std::optional<Folders> folders_;
};

}  // namespace lumora
