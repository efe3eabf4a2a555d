#include "photos/my_photos_popup.h"

#include "ads/services/firebase_remote_config_manager.h"
#include "engine/core/letter_case.h"
#include "photos/creation/creation_popup.h"
#include "screens/framework/popup_manager.h"

namespace lumora {

void MyPhotosPopup::StartCreating() {
  if (FirebaseRemoteConfigManager::Instance().allConfigData.IsHidePhotos) {
    PopupComingSoon->SetActive(true);
    return;
  }
  PopupManager::Instance().OpenCreationPopup().Init(
      {this, [this](const PhotoInfo& photo) { NewImageButtonClick(photo, ImageOpenType::New); }});
}

void MyPhotosPopup::NewImageButtonClick(const PhotoInfo& photoInfo, ImageOpenType imageOpenType) {
  const ImageInfo picture(photoInfo.Id, ToLower(ToString(photoInfo.Source)), TypeImage::Photo);
  GameManager::Instance().StartWorkbook(picture, imageOpenType, MainMenuPage::Photos);
}

// The back key leaves the tab from under its panel.
void MyPhotosPopup::OnDisable() {
  if (PopupComingSoon) HidePopupComingSoon();
}

}  // namespace lumora
