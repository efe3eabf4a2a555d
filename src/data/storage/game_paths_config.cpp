/*
 * Builds the one record of paths and addresses from the platform's folders and the build settings,
 * makes the game's own folders and empties the temporary one. Get returns the same per-run record
 * that Init fills, so Init has to run before a path is joined from it.
 */
#include "data/storage/game_paths_config.h"

#include "engine/core/log.h"
#include "platform/build_settings.h"
#include "platform/file_system.h"
#include "platform/service.h"

namespace lumora {

void GamePathsConfig::Init() {
  GamePathsConfig& paths = PerRun<GamePathsConfig>();
  const Folders& folders = Service<Folders>();
  paths.Host = Service<BuildSettings>().ServerUrl(BuildSettings::kCataloguePath);
  paths.StreamingAssetsPath = folders.packed + "/";

  // The first half of each pair is a reference, so the loop's assignment fills the record itself:
  // a persistent folder "/data" gives SavesPath "/data/Worked/".
  const std::pair<std::string&, const char*> own_folders[] = {
      {paths.SavesPath, "/Worked/"},
      {paths.PhotosPath, "/MyArt/"},
      {paths.DailyImagesPath, "/DailyImages/"},
      {paths.EventImagesPath, "/EventImages/"},
      {paths.SavedImagesPath, "/Images/"},
      {paths.DownloadsPath, "/Downloaded/"}};
  for (const auto& [path, name] : own_folders) {
    path = folders.persistent + name;
    try {
      Service<FileSystem>().CreateFolder(path);
    } catch (const FileError& error) {
      // The game stays playable; each save into that folder reports its own failure.
      Log::Error("{}", error.what());
    }
  }
  ClearCache();
}

void GamePathsConfig::ClearCache() {
  FileSystem& files = Service<FileSystem>();
  const std::string& cache = Service<Folders>().temporary;
  // The first file error ends the clearing, and what is left waits for the next call.
  try {
    for (const std::string& name : files.ListFiles(cache)) {
      if (name != Folders::kTemporaryMark) files.Remove(cache + "/" + name);
    }
  } catch (const FileError& error) {
    Log::Error("ClearCacheError: {}", error.what());
  }
}

const GamePathsConfig& GamePathsConfig::Get() { return PerRun<GamePathsConfig>(); }

const std::string& GamePathsConfig::TermsUrl() { return Service<BuildSettings>().terms_url; }
const std::string& GamePathsConfig::PrivacyUrl() { return Service<BuildSettings>().privacy_url; }

}  // namespace lumora
