#include "host/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
constexpr std::string_view kFreshPrefix = "lumora-cache-";

// What the game writes in its temporary folder, as itself or beside itself while it is written.
bool IsTemporaryName(std::string_view name) {
  if (name.ends_with(".tmp")) name.remove_suffix(4);
  return name == Folders::kTemporaryMark || name == Folders::kSharedImage;
}

// The temporary folder as it was opened, so that no later change of its path can lead elsewhere.
Folders TemporaryOnly(const std::string& path, OpenedFolder opened) {
  return {.temporary = path, .opened_temporary = std::move(opened)};
}

void Mark(DiskFileSystem& files, const std::string& folder) {
  files.Write(folder + "/" + Folders::kTemporaryMark,
              AsBytes("The game keeps temporary files here; they go at each start.\n"));
}

// Whether the opened folder is the game's own: it bears the mark, or it holds nothing but what
// the game writes there, as a version of the game before the mark left it, and is marked now.
bool IsTheGames(const std::string& path, const OpenedFolder& opened) {
  DiskFileSystem files(TemporaryOnly(path, opened));
  try {
    const std::vector<std::string> names = files.ListNames(path);
    const std::vector<std::string> plain = files.ListFiles(path);
    if (faccessat(opened.get(), ".", W_OK | X_OK, 0) != 0) return false;
    if (std::ranges::find(plain, Folders::kTemporaryMark) != plain.end()) return true;
    if (names != plain || !std::ranges::all_of(names, IsTemporaryName)) return false;
    Mark(files, path);
    return true;
  } catch (const FileError&) {
    return false;
  }
}

// Removes what the game wrote in a temporary folder of its own, and the folder once it is empty.
void RemoveFresh(const std::string& path, const OpenedFolder& opened) {
  DiskFileSystem files(TemporaryOnly(path, opened));
  try {
    for (const std::string& name : files.ListFiles(path)) {
      if (IsTemporaryName(name)) files.Remove(path + "/" + name);
    }
  } catch (const FileError&) {
  }
  rmdir(path.c_str());
}

// The folders that earlier runs made for themselves in the machine's temporary folder and left
// behind when they were killed. A run holds a lock on its own for as long as it lasts.
void RemoveEndedRuns(const std::string& machine_temporary) {
  std::vector<std::string> names;
  try {
    names = DiskFileSystem().ListNames(machine_temporary);
  } catch (const FileError&) {
  }
  for (const std::string& name : names) {
    if (!name.starts_with(kFreshPrefix)) continue;
    const std::string path = machine_temporary + "/" + name;
    const OpenedFolder opened(open(path.c_str(), kFolderFlags | O_NOFOLLOW));
    struct stat status {};
    if (!opened || fstat(opened.get(), &status) != 0 || status.st_uid != geteuid() ||
        flock(opened.get(), LOCK_EX | LOCK_NB) != 0) {
      continue;
    }
    DiskFileSystem files(TemporaryOnly(path, opened));
    if (files.Exists(path + "/" + Folders::kTemporaryMark)) RemoveFresh(path, opened);
  }
}

}  // namespace

// A folder for the game's temporary files that the game made itself, since every start empties it:
// `path` when it is the game's own (see IsTheGames), else a fresh one in the machine's temporary
// folder, which is removed at the end of the run. It is checked and used as it was opened, without
// following a link in its place.
void DataFolder::OpenTemporaryFolder(const std::string& path) {
  std::error_code error;
  const fs::path wanted(path);
  fs::create_directories(wanted.parent_path(), error);
  const OpenedFolder parent(open(wanted.parent_path().c_str(), kFolderFlags));
  if (parent) {
    mkdirat(parent.get(), wanted.filename().c_str(), 0777);
    OpenedFolder opened(openat(parent.get(), wanted.filename().c_str(), kFolderFlags | O_NOFOLLOW));
    const std::string own = (fs::canonical(wanted.parent_path(), error) / wanted.filename());
    if (opened && !error && IsTheGames(own, opened)) {
      folders_.temporary = own;
      folders_.opened_temporary = std::move(opened);
      return;
    }
  }

  const char* machine = std::getenv("TMPDIR");
  const std::string machine_temporary = machine && machine[0] == '/' ? machine : "/tmp";
  RemoveEndedRuns(machine_temporary);
  std::string pattern = machine_temporary + "/" + std::string(kFreshPrefix) + "XXXXXX";
  if (mkdtemp(pattern.data())) {
    OpenedFolder opened(open(pattern.c_str(), kFolderFlags | O_NOFOLLOW));
    // Before the mark, so that no other start takes it for one whose run has ended.
    if (opened && flock(opened.get(), LOCK_EX) == 0) {
      fresh_temporary_ = true;
      folders_.temporary = pattern;
      folders_.opened_temporary = opened;
      try {
        DiskFileSystem files(TemporaryOnly(pattern, opened));
        Mark(files, pattern);
        return;
      } catch (const FileError&) {
      }
    } else {
      rmdir(pattern.c_str());
    }
  }
  throw StartupError(
      "cannot make a folder for temporary files; name another folder with --data-dir");
}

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
  // Before anything is made, so that a start that is refused leaves nothing behind.
  lock_ = open(folders_.persistent.c_str(), kFolderFlags);
  if (flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(lock_);
    throw StartupError("the game is already running on " + folders_.persistent +
                       "; close it, or name another folder with --data-dir");
  }
  folders_.opened_persistent = OpenedFolder(open(folders_.persistent.c_str(), kFolderFlags));
  try {
    OpenTemporaryFolder(chosen ? folders_.persistent + "/cache"
                               : XdgFolder("XDG_CACHE_HOME", ".cache"));
    folders_.packed = options.pack_dir.empty() ? FindShareFolder() + "/pack"
                                               : fs::canonical(options.pack_dir).string();
    folders_.gallery = GalleryFolder(options, folders_.persistent + "/Pictures");
  } catch (...) {
    Release();
    throw;
  }
}

DataFolder::~DataFolder() { Release(); }

void DataFolder::Release() {
  close(lock_);
  if (fresh_temporary_) RemoveFresh(folders_.temporary, folders_.opened_temporary);
}

}  // namespace lumora
