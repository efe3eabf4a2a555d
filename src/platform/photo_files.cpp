/*
 * Finds and decodes picture files, with the slow work handed to the run's Workers service. Load
 * and LoadThumbnail start jobs that end in DecodeFile, which Read calls directly on the caller's
 * thread; List starts a job that walks a folder. The jobs share no state, since each closure owns
 * its path. A Workers service must be provided before a job is started, or Service throws.
 */
#include "platform/photo_files.h"

#include <strings.h>

#include <filesystem>

#include "engine/image/photo_decoding.h"
#include "platform/file_system.h"
#include "platform/service.h"

namespace lumora::PhotoFiles {
namespace {

namespace fs = std::filesystem;

std::optional<Image> DecodeFile(const std::string& path, int thumbnail_side) {
  try {
    // The player's own pictures may lie behind links, which the game's own files never follow.
    std::error_code error;
    // Resolves every link in the path, and sets the error if the file does not exist.
    const fs::path file = fs::canonical(path, error);
    if (!error) return Decode(DiskFileSystem().Read(file), thumbnail_side);
  } catch (const FileError&) {
    // To the player a file that is gone is no different from a damaged one.
  }
  return std::nullopt;
}

bool IsPhotoName(const fs::path& path) {
  return std::ranges::any_of(std::array{".png", ".jpg", ".jpeg"}, [&](const char* extension) {
    return strcasecmp(path.extension().c_str(), extension) == 0;
  });
}

std::vector<std::string> NewestFirst(const std::string& folder) {
  std::vector<std::pair<fs::file_time_type::duration, std::string>> by_age;
  std::error_code walk_error, ignored;
  fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied,
                                         walk_error);
  // A failed step ends the walk, and the photos found so far are still returned.
  for (; !walk_error && entry != fs::end(entry); entry.increment(walk_error)) {
    if (entry->path().filename().native().starts_with('.')) {
      // Keeps the walk out of a hidden folder; the folder passed in is not itself tested.
      entry.disable_recursion_pending();
    } else if (IsPhotoName(entry->path()) && entry->is_regular_file(ignored)) {
      const fs::file_time_type written = entry->last_write_time(ignored);
      // Negated so that an ascending sort puts the newest first: times 100 and 200 become -100 and
      // -200, and -200 leads. Equal times fall back on path order.
      if (!ignored) by_age.emplace_back(-written.time_since_epoch(), entry->path());
    }
  }
  std::ranges::sort(by_age);
  std::vector<std::string> paths;
  for (auto& [age, path] : by_age) paths.push_back(std::move(path));
  return paths;
}

}  // namespace

std::optional<Image> Read(const std::string& path) { return DecodeFile(path, 0); }

ImageJob Load(std::string path) {
  return Service<Workers>().Start([path = std::move(path)] { return Read(path); });
}

ImageJob LoadThumbnail(std::string path, int side) {
  return Service<Workers>().Start([path = std::move(path), side] {
    std::optional<Image> image = DecodeFile(path, side);
    if (image) image = Thumbnail(*image, side);
    return image;
  });
}

JobPtr<std::vector<std::string>> List(std::string folder) {
  return Service<Workers>().Start([folder = std::move(folder)] { return NewestFirst(folder); });
}

}  // namespace lumora::PhotoFiles
