/*
 * Gathers the lookups and steps that screens share when they open pictures. Catalogue pictures
 * come from DataManager and saved works from GameManager, while MainMenu's static fields remember
 * which page and picture to return to.
 */
#include "screens/tiles/picture_opening.h"

#include "ads/analytics/picture_analytics.h"
#include "data/content/data_manager.h"
#include "data/server/internet_connection.h"

namespace lumora {

bool IsWithinReach(const ImageInfo& picture) {
  return InternetConnection::IsAvailable() || DataManager::Instance().CheckLocalAsset(picture);
}

std::shared_ptr<ISavedWorkData> LastWorkOf(const std::string& image_id) {
  const SavedWorksList& works = GameManager::Instance().SavedWorksList();
  const auto save_id = works.LastSaveOfImageId(image_id);
  return save_id ? works.GetWork(*save_id) : nullptr;
}

void RequestPreview(const ImageInfo& picture, bool has_work, Callback<bool, TexturePtr> answer) {
  // This answer comes within the call, so the caller's state must be ready beforehand.
  if (picture.Is3D && has_work) return answer(true, nullptr);
  DataManager& data = DataManager::Instance();
  data.GetImageAsset(picture, std::move(answer));
  // The answer belongs to the flat preview alone; the tile does not wait for the model.
  if (picture.Is3D) data.GetImageAsset3D(picture);
}

std::optional<ImageInfo> FindPicture(const std::string& image_id) {
  // The catalogue's record wins when the player's lists hold one as well.
  if (auto listed = DataManager::Instance().GetImageInfo(image_id)) return listed;
  return GameManager::Instance().SavedWorksList().ListedPicture(image_id);
}

void ContinueWork(std::shared_ptr<ISavedWorkData> work, MainMenuPage page, Callback<> on_failure) {
  MainMenu::LastPage() = page;
  // The ids are copied out before the work is moved into StartWorkbook; the work must not be null.
  MainMenu::ImageId() = work->ImageInfo.Id;
  MainMenu::WorkId() = work->Id;
  GameManager::Instance().StartWorkbook(std::move(work), ImageOpenType::Continued,
                                        std::move(on_failure));
}

void OpenFromLibrary(const ImageInfo& picture, ImageOpenType open_type, Callback<> on_failure) {
  PictureAnalytics::Describe("Library", ToString(picture.CateAsset), picture.Name);
  GameManager& game = GameManager::Instance();
  game.StartWorkbook(picture, open_type, MainMenuPage::Library, std::move(on_failure));
}

}  // namespace lumora
