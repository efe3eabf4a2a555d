#include "screens/works/my_work_preview.h"

#include "app/sound/sound_manager.h"
#include "data/content/data_manager.h"
#include "screens/tiles/picture_opening.h"

namespace lumora {

void MyWorkPreview::Init(const std::string& saveId) {
  m_swd = SavedWorksList::LoadById(saveId);
  const ImageInfo picture = m_swd ? m_swd->ImageInfo : ImageInfo();
  Rebind("work:" + picture.Id, picture);
  m_completedMark->SetActive(m_swd && m_swd->Completed);
}

void MyWorkPreview::DrawButtonClick() {
  PlayTapSound();
  OnMenuClick();
}

void MyWorkPreview::RequestPicture() {
  if (!m_swd) return;
  const ImageInfo& picture = m_swd->ImageInfo;
  DataManager& data = DataManager::Instance();
  switch (picture.TypeImage) {
    case TypeImage::Image: return RequestPreview(picture, /*has_work=*/true, Answer());
    case TypeImage::Daily: return data.GetDailyImageAsset(picture.Id, Answer());
    case TypeImage::Photo: return data.GetPhotoAsset(picture.Id, Answer());
    case TypeImage::MapEvent: return data.GetEventImageAsset(picture.Id, Answer());
  }
}

void MyWorkPreview::OnPicture(bool success, TexturePtr texture) {
  PictureTile::OnPicture(success, std::move(texture));
  if (success) ShowProgress(*m_swd);
}

}  // namespace lumora
