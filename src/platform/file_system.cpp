#include "platform/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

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

int Open(const std::string& path, int flags) {
  const int descriptor = open(path.c_str(), flags | O_CLOEXEC, 0666);
  if (descriptor >= 0 || errno != ENOENT || !(flags & O_CREAT)) return descriptor;
  // Its folder has gone since the start, or could not be made then.
  std::error_code error;
  fs::create_directories(fs::path(path).parent_path(), error);
  if (!error) return open(path.c_str(), flags | O_CLOEXEC, 0666);
  errno = error.value();
  return -1;
}

class OpenFile {
 public:
  OpenFile(const std::string& path, int flags) : path_(path), descriptor_(Open(path, flags)) {
    Check(descriptor_ >= 0, path_);
  }
  OpenFile(const OpenFile&) = delete;
  ~OpenFile() { close(descriptor_); }

  Bytes ReadAll() {
    struct stat status {};
    Check(fstat(descriptor_, &status) == 0, path_);
    if (!S_ISREG(status.st_mode)) throw FileError(path_ + ": not a file");
    Bytes bytes(size_t(status.st_size));
    size_t filled = 0;
    while (filled < bytes.size()) {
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
  std::string path_;
  int descriptor_;
};

}  // namespace

bool DiskFileSystem::Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

Bytes DiskFileSystem::Read(const std::string& path) {
  return OpenFile(path, O_RDONLY | O_NONBLOCK).ReadAll();
}

DateTime DiskFileSystem::LastWriteTime(const std::string& path) {
  struct stat status {};
  Check(stat(path.c_str(), &status) == 0, path);
  return WallClock::FromMachineTime(status.st_mtim, /*local=*/true);
}

void DiskFileSystem::Write(const std::string& path, ByteView content) {
  const std::string beside = path + ".tmp";
  try {
    OpenFile file(beside, O_WRONLY | O_CREAT | O_TRUNC);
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

void DiskFileSystem::ClearReadOnly(const std::string& path) {
  std::error_code error;
  fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, error);
  Check(error, path);
}

void DiskFileSystem::CreateFolder(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  Check(error, path);
}

std::vector<std::string> DiskFileSystem::ListFiles(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    std::error_code unreadable;
    if (entry->is_regular_file(unreadable)) names.push_back(entry->path().filename());
  }
  Check(error, folder);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace lumora
