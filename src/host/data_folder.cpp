#include "host/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <sstream>

#include "platform/file_system.h"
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
  std::istringstream user_dirs;
  try {
    // It may lie behind a link, but only a plain file is read: a pipe there would hold the start.
    user_dirs.str(std::string(
        AsText(DiskFileSystem().Read(fs::canonical(config.parent_path() / "user-dirs.dirs")))));
  } catch (const std::exception&) {
  }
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

bool IsPlainFolder(const std::string& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool IsEmpty(const std::string& folder) {
  std::error_code error;
  return fs::is_empty(folder, error) && !error;
}

// Marks a folder as the game's own, so that a later start may empty it.
bool Mark(const std::string& folder) {
  const int mark = open((folder + "/" + Folders::kTemporaryMark).c_str(),
                        O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (mark < 0) return false;
  constexpr std::string_view kNote =
      "The game keeps temporary files here; they go at each start.\n";
  const bool written = write(mark, kNote.data(), kNote.size()) == ssize_t(kNote.size());
  close(mark);
  return written;
}

// A folder for the game's temporary files that the game made itself, since every start empties it:
// `path` when the game made it at this or an earlier start (or it was empty), else a fresh one in
// the machine's temporary folder. A link in its place is never followed.
std::string TemporaryFolder(const std::string& path, bool& fresh) {
  std::error_code error;
  fs::create_directories(fs::path(path).parent_path(), error);
  if (mkdir(path.c_str(), 0777) == 0 || (IsPlainFolder(path) && IsEmpty(path))) {
    if (Mark(path)) return fs::canonical(path);
  }
  struct stat mark {};
  if (IsPlainFolder(path) && lstat((path + "/" + Folders::kTemporaryMark).c_str(), &mark) == 0 &&
      S_ISREG(mark.st_mode) && access(path.c_str(), W_OK | X_OK) == 0) {
    return fs::canonical(path);
  }
  const char* machine_temporary = std::getenv("TMPDIR");
  std::string pattern =
      (machine_temporary && machine_temporary[0] == '/' ? machine_temporary : "/tmp");
  pattern += "/lumora-cache-XXXXXX";
  if (!mkdtemp(pattern.data()) || !Mark(pattern)) {
    throw StartupError(
        "cannot make a folder for temporary files; name another folder with --data-dir");
  }
  fresh = true;
  return pattern;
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
  // A write beyond a limit on the size of files then fails as on a full disk, told and tried
  // again, in place of ending the game.
  std::signal(SIGXFSZ, SIG_IGN);
  const bool chosen = !options.data_dir.empty();
  folders_.persistent =
      WritableFolder(chosen ? options.data_dir : XdgFolder("XDG_DATA_HOME", ".local/share"));
  folders_.temporary = TemporaryFolder(
      chosen ? folders_.persistent + "/cache" : XdgFolder("XDG_CACHE_HOME", ".cache"),
      fresh_temporary_);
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

DataFolder::~DataFolder() {
  close(lock_);
  // A fresh temporary folder holds nothing but the game's own files.
  if (fresh_temporary_) {
    std::error_code error;
    fs::remove_all(folders_.temporary, error);
  }
}

}  // namespace lumora
