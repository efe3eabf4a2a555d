#include "host/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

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

// The desktop keeps it in a file of lines like XDG_PICTURES_DIR="$HOME/Bilder".
std::optional<fs::path> XdgPicturesFolder() {
  const char* home = std::getenv("HOME");
  if (!home) return std::nullopt;
  const fs::path config = XdgFolder("XDG_CONFIG_HOME", ".config");
  std::ifstream user_dirs(config.parent_path() / "user-dirs.dirs");
  constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"", kHome = "$HOME";
  for (std::string line; std::getline(user_dirs, line);) {
    if (!line.starts_with(kKey)) continue;
    std::string folder = line.substr(kKey.size(), line.rfind('"') - kKey.size());
    if (folder.starts_with(kHome)) folder.replace(0, kHome.size(), home);
    if (folder.starts_with('/')) return folder;
  }
  return fs::path(home) / "Pictures";
}

std::string GalleryFolder(const Options& options, const fs::path& last_resort) {
  const fs::path folder = options.gallery_dir.empty() ? XdgPicturesFolder().value_or(last_resort)
                                                      : fs::absolute(options.gallery_dir);
  return folder.has_filename() ? folder : folder.parent_path();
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
  folders_.gallery = GalleryFolder(options, folders_.persistent + "/Pictures");

  lock_ = open(folders_.persistent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(lock_);
    throw StartupError("the game is already running on " + folders_.persistent +
                       "; close it, or name another folder with --data-dir");
  }
}

DataFolder::~DataFolder() { close(lock_); }

}  // namespace lumora
