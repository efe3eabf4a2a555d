#pragma once

#include <string>

namespace lumora {

// Every place where the game keeps files. A folder ends with a slash, so a path is the folder
// followed directly by the file's name.
struct GamePathsConfig {
  // Names the places, makes the folders that are missing and empties the temporary cache.
  static void Init();
  static void ClearCache();
  // The folders and Host are empty until Init.
  static const GamePathsConfig& Get();

  static const std::string& TermsUrl();
  static const std::string& PrivacyUrl();

  static constexpr char ImagesFile[] = "images.xml";
  static constexpr char PhotoFileList[] = "myphotos.bin";
  static constexpr char DailyImagesFileList[] = "dailyimage.bin";
  static constexpr char EventImageFileList[] = "eventimage.bin";

  std::string Host;
  std::string SavesPath;
  std::string PhotosPath;
  std::string DailyImagesPath;
  std::string EventImagesPath;
  std::string SavedImagesPath;
  std::string DownloadsPath;
  std::string StreamingAssetsPath;
};

}  // namespace lumora
