#include "host/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

#include "platform/window.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

std::string XdgFolder(const char* variable, const char* below_home) {
  const char* folder = std::getenv(variable);
  if (folder && folder[0] == '/') return fs::path(folder) / "lumora";
  const char* home = std::getenv("HOME");
  if (!home) throw StartupError("HOME is not set; name a folder with --data-dir");
  return fs::path(home) / below_home / "lumora";
}

std::string WritableFolder(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  if (error || access(path.c_str(), W_OK | X_OK) != 0) {
    throw StartupError("cannot write to " + path + "; name another folder with --data-dir");
  }
  return fs::canonical(path);
}

}  // namespace

std::string FindShareFolder() {
  const fs::path program_folder = fs::read_symlink("/proc/self/exe").parent_path();
  for (const fs::path& prefix : {program_folder, program_folder.parent_path()}) {
    if (fs::exists(prefix / "share/lumora/resources")) return prefix / "share/lumora";
  }
  throw StartupError("the game's resources are missing; build or install it again");
}

DataFolder::DataFolder(const Options& options) {
  const bool chosen = !options.data_dir.empty();
  folders_.persistent =
      WritableFolder(chosen ? options.data_dir : XdgFolder("XDG_DATA_HOME", ".local/share"));
  folders_.temporary =
      WritableFolder(chosen ? options.data_dir + "/cache" : XdgFolder("XDG_CACHE_HOME", ".cache"));
  folders_.packed = options.pack_dir.empty() ? FindShareFolder() + "/pack"
                                             : fs::canonical(options.pack_dir).string();

  lock_ = open(folders_.persistent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(lock_);
    throw StartupError("the game is already running on " + folders_.persistent +
                       "; close it, or name another folder with --data-dir");
  }
}

DataFolder::~DataFolder() { close(lock_); }

}  // namespace lumora
