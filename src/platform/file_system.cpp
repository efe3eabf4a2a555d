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

#include "engine/core/clock.h"
#include "platform/service.h"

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

// Makes the folders of a path again that have gone since the start, but only those inside the data
// folder: where the data folder itself has gone, as with a drive that was unplugged, nothing is
// made in its place and errno stays as it was.
bool RemakeFoldersOf(const std::string& path) {
  const Folders* folders = FindService<Folders>();
  if (!folders) return false;
  const fs::path data = folders->persistent;
  const fs::path below = fs::path(path).parent_path().lexically_relative(data);
  if (below.empty() || *below.begin() == "." || *below.begin() == "..") return false;
  fs::path folder = data;
  for (const fs::path& name : below) {
    folder /= name;
    if (mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) return false;
  }
  return true;
}

int Open(const std::string& path, int flags) {
  const int descriptor = open(path.c_str(), flags | kOpenFlags, 0666);
  if (descriptor >= 0 || errno != ENOENT || !(flags & O_CREAT) || !RemakeFoldersOf(path)) {
    return descriptor;
  }
  return open(path.c_str(), flags | kOpenFlags, 0666);
}

class OpenFile {
 public:
  OpenFile(const std::string& path, int flags) : path_(path), descriptor_(Open(path, flags)) {
    Check(descriptor_ >= 0, path_);
    if (!S_ISREG(Status().st_mode)) {
      close(descriptor_);
      throw FileError(path_ + ": not a file");
    }
  }
  OpenFile(const OpenFile&) = delete;
  ~OpenFile() { close(descriptor_); }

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
      const ssize_t count = read(descriptor_, bytes.data() + filled, bytes.size() - filled);
      Check(count >= 0 || errno == EINTR, path_);
      if (count == 0) break;
      if (count > 0) filled += size_t(count);
    }
    bytes.resize(filled);
    return bytes;
  }

  void WriteAll(ByteView content) {
    while (!content.empty()) {
      const ssize_t count = write(descriptor_, content.data(), content.size());
      Check(count >= 0 || errno == EINTR, path_);
      if (count > 0) content = content.subspan(size_t(count));
    }
  }

  void Sync() { Check(fdatasync(descriptor_) == 0, path_); }

 private:
  struct stat Status() {
    struct stat status {};
    Check(fstat(descriptor_, &status) == 0, path_);
    return status;
  }

  std::string path_;
  int descriptor_;
};

// The folder without a last slash, which would have a link in its place followed.
std::string WithoutLastSlash(std::string folder) {
  while (folder.size() > 1 && folder.ends_with('/')) folder.pop_back();
  return folder;
}

}  // namespace

bool DiskFileSystem::Exists(const std::string& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0;
}

Bytes DiskFileSystem::Read(const std::string& path) {
  return OpenFile(path, O_RDONLY).ReadAll(kMaxFileBytes);
}

DateTime DiskFileSystem::LastWriteTime(const std::string& path) {
  struct stat status {};
  Check(lstat(path.c_str(), &status) == 0, path);
  return WallClock::FromMachineTime(status.st_mtim, /*local=*/true);
}

void DiskFileSystem::Write(const std::string& path, ByteView content) {
  const std::string beside = path + ".tmp";
  // It is made afresh, so that whatever an earlier run or anyone else left there is never written
  // through; what cannot be removed makes the write fail.
  unlink(beside.c_str());
  try {
    OpenFile file(beside, O_WRONLY | O_CREAT | O_EXCL);
    file.WriteAll(content);
    file.Sync();
    Check(rename(beside.c_str(), path.c_str()) == 0, path);
  } catch (const FileError&) {
    unlink(beside.c_str());
    throw;
  }
}

void DiskFileSystem::Append(const std::string& path, ByteView content) {
  OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).WriteAll(content);
}

void DiskFileSystem::Sync(const std::string& path) { OpenFile(path, O_RDONLY).Sync(); }

void DiskFileSystem::Remove(const std::string& path) { Check(unlink(path.c_str()) == 0, path); }

// Only a plain file: a link's target is left as it is.
void DiskFileSystem::ClearReadOnly(const std::string& path) {
  struct stat status {};
  Check(lstat(path.c_str(), &status) == 0, path);
  if (S_ISREG(status.st_mode)) Check(chmod(path.c_str(), status.st_mode | S_IWUSR) == 0, path);
}

void DiskFileSystem::CreateFolder(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  Check(error, path);
}

std::vector<std::string> DiskFileSystem::ListFiles(const std::string& folder) {
  const int descriptor =
      open(WithoutLastSlash(folder).c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  Check(descriptor >= 0, folder);
  const std::unique_ptr<DIR, int (*)(DIR*)> entries(fdopendir(descriptor), &closedir);
  if (!entries) close(descriptor);
  Check(entries != nullptr, folder);
  std::vector<std::string> names;
  errno = 0;
  while (const dirent* entry = readdir(entries.get())) {
    struct stat status {};
    if (fstatat(descriptor, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(status.st_mode)) {
      names.push_back(entry->d_name);
    }
    errno = 0;
  }
  Check(errno == 0, folder);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace lumora
