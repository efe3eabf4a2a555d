#include "photos/my_photos_popup.h"

#include "ads/services/firebase_remote_config_manager.h"
#include "photos/creation/creation_popup.h"
#include "screens/framework/popup_manager.h"
#include "screens/tiles/picture_opening.h"

namespace lumora {

void MyPhotosPopup::StartCreating() {
  if (FirebaseRemoteConfigManager::Instance().allConfigData.IsHidePhotos) {
    PopupComingSoon->SetActive(true);
    return;
  }
  PopupManager::Instance().OpenCreationPopup().Init(
      {this, [this](const PhotoInfo& photo) { NewImageButtonClick(photo, ImageOpenType::New); }});
}

// A new photo picture has its work already, unless that could not be written.
void MyPhotosPopup::NewImageButtonClick(const PhotoInfo& photoInfo, ImageOpenType imageOpenType) {
  if (auto work = LastWorkOf(photoInfo.Id))
    return ContinueWork(std::move(work), MainMenuPage::Photos);
  GameManager::Instance().StartWorkbook(photoInfo.Picture(), imageOpenType, MainMenuPage::Photos);
}

// The back key leaves the tab from under its panel.
void MyPhotosPopup::OnDisable() {
  if (PopupComingSoon) HidePopupComingSoon();
}

}  // namespace lumora
