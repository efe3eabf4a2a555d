#include "platform/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/clock.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

void Check(bool succeeded, const std::string& path) {
  if (!succeeded) throw FileError(path + ": " + std::strerror(errno));
}

void Check(const std::error_code& error, const std::string& path) {
  if (error) throw FileError(path + ": " + error.message());
}

// No file is opened through a link, nor waited for as a pipe is; what is not a plain file is
// refused once open.
constexpr int kOpenFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// Closes what it holds, leaving errno as it was.
class Descriptor {
 public:
  explicit Descriptor(int descriptor = -1) : descriptor_(descriptor) {}
  Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    return *this;
  }
  ~Descriptor() {
    const int error = errno;
    if (descriptor_ >= 0) close(descriptor_);
    errno = error;
  }

  int get() const { return descriptor_; }
  explicit operator bool() const { return descriptor_ >= 0; }

 private:
  int descriptor_;
};

// The data folder or the temporary one when `folder` lies inside it, with the way down from there.
// One that was opened at start is taken first, so that what lies in it is reached through it.
struct OwnFolder {
  const std::string* path = nullptr;
  int opened = -1;
};

OwnFolder OwnFolderOf(const fs::path& folder, const Folders* own, fs::path& below) {
  if (!own) return {};
  OwnFolder roots[] = {{&own->persistent, own->opened_persistent.get()},
                       {&own->temporary, own->opened_temporary.get()}};
  if (roots[1].opened >= 0) std::swap(roots[0], roots[1]);
  for (const OwnFolder& root : roots) {
    if (root.path->empty()) continue;
    below = folder.lexically_relative(*root.path);
    if (!below.empty() && *below.begin() != "..") return root;
  }
  return {};
}

// Opens a folder. Inside the data folder or the temporary one, each folder on the way is opened
// without following a link, so that a link in place of `Worked`, say, fails as a folder that
// cannot be written does; those two may themselves lie behind links, which the player chose. With
// `remake`, folders inside them that have gone are made again, but never the two themselves: where
// the data folder has gone, as with a drive that was unplugged, nothing is made in its place.
Descriptor OpenFolder(const fs::path& folder, const Folders* own, bool remake) {
  const fs::path normal = folder.lexically_normal();
  fs::path below;
  const OwnFolder root = OwnFolderOf(normal, own, below);
  if (!root.path) return Descriptor(open(normal.empty() ? "." : normal.c_str(), kFolderFlags));
  Descriptor current(root.opened >= 0 ? fcntl(root.opened, F_DUPFD_CLOEXEC, 0)
                                      : open(root.path->c_str(), kFolderFlags));
  for (const fs::path& name : below) {
    if (!current) break;
    if (name == "." || name.empty()) continue;
    Descriptor next(openat(current.get(), name.c_str(), kFolderFlags | O_NOFOLLOW));
    if (!next && errno == ENOENT && remake &&
        (mkdirat(current.get(), name.c_str(), 0777) == 0 || errno == EEXIST)) {
      next = Descriptor(openat(current.get(), name.c_str(), kFolderFlags | O_NOFOLLOW));
    }
    current = std::move(next);
  }
  return current;
}

// A file's folder, opened as above, and the file's name in it.
class Place {
 public:
  Place(const std::string& path, const Folders* own, bool remake = false)
      : path_(path), name_(fs::path(path).filename()) {
    if (name_.empty() || name_ == "." || name_ == "..") {
      errno = EISDIR;
    } else {
      folder_ = OpenFolder(fs::path(path).parent_path(), own, remake);
    }
    Check(bool(folder_), path_);
  }

  int folder() const { return folder_.get(); }
  const char* name() const { return name_.c_str(); }
  const std::string& path() const { return path_; }

  // A link's own status, not its target's.
  bool Status(struct stat& status) const {
    return fstatat(folder(), name(), &status, AT_SYMLINK_NOFOLLOW) == 0;
  }

 private:
  std::string path_;
  std::string name_;
  Descriptor folder_;
};

class OpenFile {
 public:
  OpenFile(const Place& place, int flags, const char* name = nullptr)
      : path_(place.path()),
        descriptor_(openat(place.folder(), name ? name : place.name(), flags | kOpenFlags, 0666)) {
    Check(bool(descriptor_), path_);
    if (!S_ISREG(Status().st_mode)) throw FileError(path_ + ": not a file");
  }

  // What is larger than `max_bytes` counts as damaged and is not read, however it grows meanwhile.
  Bytes ReadAll(size_t max_bytes) {
    const auto too_large = [&] {
      return FileError(fmt::format("{}: larger than {} MiB", path_, max_bytes >> 20));
    };
    const size_t size = size_t(Status().st_size);
    if (size > max_bytes) throw too_large();
    // One byte more shows the end.
    Bytes bytes(size + 1);
    size_t filled = 0;
    for (;;) {
      if (filled == bytes.size()) {
        if (filled > max_bytes) throw too_large();
        bytes.resize(std::min(max_bytes + 1, filled * 2));
      }
      const ssize_t count = read(descriptor_.get(), bytes.data() + filled, bytes.size() - filled);
      Check(count >= 0 || errno == EINTR, path_);
      if (count == 0) break;
      if (count > 0) filled += size_t(count);
    }
    bytes.resize(filled);
    return bytes;
  }

  void WriteAll(ByteView content) {
    while (!content.empty()) {
      const ssize_t count = write(descriptor_.get(), content.data(), content.size());
      Check(count >= 0 || errno == EINTR, path_);
      if (count > 0) content = content.subspan(size_t(count));
    }
  }

  void Sync() { Check(fdatasync(descriptor_.get()) == 0, path_); }

  // Whether another name leads to the same file, which may lie outside the game's folders.
  bool HasOtherLinks() { return Status().st_nlink > 1; }

 private:
  struct stat Status() {
    struct stat status {};
    Check(fstat(descriptor_.get(), &status) == 0, path_);
    return status;
  }

  std::string path_;
  Descriptor descriptor_;
};

// The folder without a last slash, which would have a link in its place followed.
std::string WithoutLastSlash(std::string folder) {
  while (folder.size() > 1 && folder.ends_with('/')) folder.pop_back();
  return folder;
}

// Leaves room for the endings within the 255 bytes that file systems allow.
constexpr size_t kLongestName = 240;
constexpr size_t kKeptOfOverlongName = 200;

uint64_t Fnv1a(std::string_view text) {
  uint64_t hash = 0xCBF29CE484222325;
  for (const unsigned char c : text) hash = (hash ^ c) * 0x100000001B3;
  return hash;
}

}  // namespace

std::string SafeFileName(std::string_view id) {
  // Nothing else could stand for the folder itself or the one above.
  if (id.empty()) return "%";
  const bool dots_only = id.find_first_not_of('.') == std::string_view::npos && id.size() <= 2;
  std::string name;
  for (const unsigned char c : id) {
    if (c < ' ' || c == '/' || c == '\\' || c == '%' || dots_only) {
      name += fmt::format("%{:02X}", c);
    } else {
      name += char(c);
    }
  }
  if (name.size() <= kLongestName) return name;
  return fmt::format("{}%-{:016x}", name.substr(0, kKeptOfOverlongName), Fnv1a(id));
}

OpenedFolder::OpenedFolder(int descriptor) {
  if (descriptor < 0) return;
  descriptor_ = std::shared_ptr<const int>(new int(descriptor), [](const int* held) {
    close(*held);
    delete held;
  });
}

DiskFileSystem::DiskFileSystem(const Folders& folders) : folders_(folders) {
  for (auto [path, opened] : {std::pair(&folders_->persistent, &folders_->opened_persistent),
                              std::pair(&folders_->temporary, &folders_->opened_temporary)}) {
    if (!*opened && !path->empty()) *opened = OpenedFolder(open(path->c_str(), kFolderFlags));
  }
}

bool DiskFileSystem::Exists(const std::string& path) {
  try {
    struct stat status {};
    return Place(path, Own()).Status(status);
  } catch (const FileError&) {
    return false;
  }
}

Bytes DiskFileSystem::Read(const std::string& path) {
  return OpenFile(Place(path, Own()), O_RDONLY).ReadAll(kMaxFileBytes);
}

DateTime DiskFileSystem::LastWriteTime(const std::string& path) {
  const Place place(path, Own());
  struct stat status {};
  Check(place.Status(status), path);
  return WallClock::FromMachineTime(status.st_mtim, /*local=*/true);
}

void DiskFileSystem::Write(const std::string& path, ByteView content) {
  const Place place(path, Own(), /*remake=*/true);
  const std::string beside = std::string(place.name()) + ".tmp";
  // It is made afresh, so that whatever an earlier run or anyone else left there is never written
  // through; what cannot be removed makes the write fail.
  unlinkat(place.folder(), beside.c_str(), 0);
  try {
    OpenFile file(place, O_WRONLY | O_CREAT | O_EXCL, beside.c_str());
    file.WriteAll(content);
    file.Sync();
    Check(renameat(place.folder(), beside.c_str(), place.folder(), place.name()) == 0, path);
  } catch (const FileError&) {
    unlinkat(place.folder(), beside.c_str(), 0);
    throw;
  }
}

void DiskFileSystem::Append(const std::string& path, ByteView content) {
  const Place place(path, Own(), /*remake=*/true);
  constexpr int kFlags = O_WRONLY | O_CREAT | O_APPEND;
  std::optional<OpenFile> file(std::in_place, place, kFlags);
  if (file->HasOtherLinks()) {
    file.reset();
    Write(path, OpenFile(place, O_RDONLY).ReadAll(kMaxFileBytes));
    file.emplace(place, kFlags);
    if (file->HasOtherLinks()) throw FileError(path + ": linked again while it was copied");
  }
  file->WriteAll(content);
}

void DiskFileSystem::Sync(const std::string& path) {
  OpenFile(Place(path, Own()), O_RDONLY).Sync();
}

void DiskFileSystem::Remove(const std::string& path) {
  const Place place(path, Own());
  Check(unlinkat(place.folder(), place.name(), 0) == 0, path);
}

void DiskFileSystem::Rename(const std::string& path, const std::string& to) {
  const Place place(path, Own());
  if (to.empty() || to == "." || to == ".." || to.find('/') != std::string::npos) {
    throw FileError(fmt::format("{}: cannot be renamed to {}", path, to));
  }
  Check(renameat(place.folder(), place.name(), place.folder(), to.c_str()) == 0, path);
}

uint64_t DiskFileSystem::Size(const std::string& path) {
  const Place place(path, Own());
  struct stat status {};
  Check(place.Status(status), path);
  if (!S_ISREG(status.st_mode)) throw FileError(path + ": not a file");
  return uint64_t(status.st_size);
}

// Only a plain file of the game's alone, changed as it was opened: a link's target, or a file that
// another link shares, is left as it is. A write replaces the latter anyway.
void DiskFileSystem::ClearReadOnly(const std::string& path) {
  const Place place(path, Own());
  const Descriptor file(openat(place.folder(), place.name(), O_RDONLY | kOpenFlags));
  if (!file && errno == ELOOP) return;
  Check(bool(file), path);
  struct stat status {};
  Check(fstat(file.get(), &status) == 0, path);
  if (S_ISREG(status.st_mode) && status.st_nlink == 1 && !(status.st_mode & S_IWUSR)) {
    Check(fchmod(file.get(), status.st_mode | S_IWUSR) == 0, path);
  }
}

void DiskFileSystem::CreateFolder(const std::string& path) {
  fs::path below;
  // Outside the game's own folders, as in the player's gallery, links are the player's.
  if (!OwnFolderOf(fs::path(path).lexically_normal(), Own(), below).path) {
    std::error_code error;
    fs::create_directories(path, error);
    Check(error, path);
  }
  Check(bool(OpenFolder(path, Own(), /*remake=*/true)), path);
}

std::vector<std::string> DiskFileSystem::ListFiles(const std::string& folder) {
  return List(folder, /*files_only=*/true);
}

std::vector<std::string> DiskFileSystem::ListNames(const std::string& folder) {
  return List(folder, /*files_only=*/false);
}

std::vector<std::string> DiskFileSystem::List(const std::string& folder, bool files_only) {
  fs::path below;
  Descriptor opened;
  if (OwnFolderOf(fs::path(folder).lexically_normal(), Own(), below).path) {
    opened = OpenFolder(folder, Own(), /*remake=*/false);
  } else {
    const Place place(WithoutLastSlash(folder), Own());
    opened = Descriptor(openat(place.folder(), place.name(), kFolderFlags | O_NOFOLLOW));
  }
  Check(bool(opened), folder);
  const int descriptor = fcntl(opened.get(), F_DUPFD_CLOEXEC, 0);
  Check(descriptor >= 0, folder);
  const std::unique_ptr<DIR, int (*)(DIR*)> entries(fdopendir(descriptor), &closedir);
  if (!entries) close(descriptor);
  Check(entries != nullptr, folder);
  // A copy of a descriptor shares its place in the listing with every other copy.
  rewinddir(entries.get());
  std::vector<std::string> names;
  errno = 0;
  while (const dirent* entry = readdir(entries.get())) {
    const std::string_view name = entry->d_name;
    struct stat status {};
    if (files_only ? fstatat(descriptor, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
                         S_ISREG(status.st_mode)
                   : name != "." && name != "..") {
      names.push_back(entry->d_name);
    }
    errno = 0;
  }
  Check(errno == 0, folder);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace lumora
