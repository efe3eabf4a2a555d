/*
 * Copies an image file into an album folder under a name not yet taken there, and tells the
 * callback once whether that worked.
 */
#include "platform/local/folder_gallery_saver.h"

#include <filesystem>

#include "engine/core/log.h"
#include "platform/file_system.h"
#include "platform/service.h"

namespace lumora {
namespace {

std::string FreePath(const std::string& folder, const std::filesystem::path& name) {
  std::string path = folder / name;
  for (int number = 2; Service<FileSystem>().Exists(path); ++number) {
    path = fmt::format("{}/{} ({}){}", folder, name.stem().string(), number,
                       name.extension().string());
  }
  return path;
}

}  // namespace

void FolderGallerySaver::Save(const std::string& path, const std::string& album,
                              const std::string& file_name, Callback<bool> done) {
  FileSystem& files = Service<FileSystem>();
  const std::string folder = Service<Folders>().gallery + "/" + SafeFileName(album);
  try {
    // Read before the folder is made, so a file that cannot be read leaves no empty album.
    const Bytes image = files.Read(path);
    files.CreateFolder(folder);
    files.Write(FreePath(folder, SafeFileName(file_name)), image);
  } catch (const FileError& error) {
    Log::Error("Cannot save into the gallery: {}", error.what());
    return done(false);
  }
  // Outside the try, so that a FileError thrown by the callback is not taken for a failed save.
  done(true);
}

}  // namespace lumora
