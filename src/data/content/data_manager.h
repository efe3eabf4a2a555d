#pragma once

#include <optional>
#include <unordered_set>

#include "app/singleton.h"
#include "data/records/cash_image_3d.h"
#include "data/records/daily_image_info.h"
#include "data/server/server_connector.h"
#include "engine/render/texture.h"

namespace lumora {

struct DailyImageTexture {
  std::string ID;
  TexturePtr texture;
};

// The one entry for content: the catalogue, the daily list, and every picture's texture or model.
// What is at hand is answered during the call and the rest on a later frame, so a caller must be
// ready for both. A list given to a handler is only lent: copy what is to be kept.
class DataManager : public Singleton<DataManager> {
 public:
  using CatalogueHandler = Callback<const ImagesInfo&>;
  using TextureHandler = Callback<bool, TexturePtr>;
  using ModelHandler = Callback<bool, std::shared_ptr<CashImage3D>>;

  // Once, after GamePathsConfig::Init.
  void Init();

  // --- The catalogue ---
  // Answers with the catalogue on the device, unless forced, and then once more when the server's
  // records have added to it. With the catalogue in memory an unforced request asks no server.
  void GetImages(bool force, CatalogueHandler handler);
  std::optional<ImageInfo> GetImageInfo(const std::string& imageId) const;

  // --- Pictures; each request is answered exactly once ---
  // A catalogue picture from the downloads, the packed data or the server.
  void GetImageAsset(const ImageInfo& imageInfo, TextureHandler handler);
  // Without a handler this only fills the cache.
  void GetImageAsset3D(const ImageInfo& imageInfo, ModelHandler handler = nullptr);
  // These three read what was written to PicturePath(folder, id) before. A daily or event picture
  // that is not there fails with an empty 1 x 1 texture, a photo with none. A daily picture whose
  // stored copy cannot be read is fetched again and stored anew.
  void GetPhotoAsset(const std::string& id, TextureHandler handler);
  void GetDailyImageAsset(const std::string& id, TextureHandler handler);
  void GetEventImageAsset(const std::string& id, TextureHandler handler);
  // Where GetDailyImageAsset finds the picture.
  bool StoreDailyPicture(const std::string& id, const Texture& picture);
  // Whichever of the four above fits the picture's TypeImage.
  void GetPictureAsset(const ImageInfo& imageInfo, TextureHandler handler);
  // Whether the picture is among the downloads.
  bool CheckLocalAsset(const ImageInfo& imageInfo) const;

  // --- The daily list ---
  static std::string jsonURL();
  // Fetches the list and then, one by one, its textures. `on_list` runs only when a list came.
  Routine GetDataDaily(Callback<const DailyImagesInfo&> on_list = nullptr);
  // Goes through the list again for the textures that have not come, those refused too.
  void FetchMissingDailyTextures();
  // Unless a pass through the list is under way, asks again for the textures that have not come
  // but may yet. Tells whether it asked.
  bool FetchAwaitedDailyTextures();
  // Null until that picture has been downloaded.
  TexturePtr FindDailyTexture(const std::string& id) const;
  // The last time through the list, the server said that it has no such picture, or gave one that
  // cannot be read.
  bool IsDailyPictureUnavailable(const std::string& id) const;

  // Raised when the network returns, but not for one that is there from the start.
  Event<> OnInternetAppeared;
  Ref<ServerConnector> m_serverConnector;
  DailyImagesInfo m_dailyImages;
  std::vector<DailyImageTexture> dailyImageTextures;

 protected:
  void OnStart() override;

 private:
  Routine RefreshCatalogue(bool force, CatalogueHandler handler);
  void MergeServerList(const ImagesInfo& list, const CatalogueHandler& handler);
  Routine DownloadDailyTextures(std::vector<DailyImageInfo> pictures);
  Routine LoadDailyPicture(std::string id, TextureHandler handler);

  std::optional<ImagesInfo> m_imagesInfo;
  RoutineHandle daily_downloads_;
  std::unordered_set<std::string> unavailable_daily_;
  // The game time before which the server asked, by its Retry-After, not to be asked for them.
  float daily_not_before_ = 0;
};

}  // namespace lumora
