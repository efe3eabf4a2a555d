#include "screens/works/my_work_preview.h"

#include "app/game_manager.h"
#include "app/sound/sound_manager.h"
#include "data/content/data_manager.h"
#include "screens/tiles/picture_opening.h"

namespace lumora {

void MyWorkPreview::Init(const std::string& saveId) {
  SavedWorksList& saves = GameManager::Instance().SavedWorksList();
  // A work found damaged is not read again at each showing of the list.
  m_swd = saves.StateOf(saveId) == WorkState::Damaged ? nullptr : saves.GetWork(saveId);
  // Of a work that cannot be read, only the index knows the picture.
  const ImageInfo picture =
      m_swd ? m_swd->ImageInfo : ImageInfo(saves.ImageIdOf(saveId).value_or(""));
  // One that the index lacks too is known by the id in its file's name alone.
  Rebind("work:" + (picture.Id.empty() ? saveId : picture.Id), picture);
  m_completedMark->SetActive(m_swd && m_swd->Completed);
}

void MyWorkPreview::DrawButtonClick() {
  PlayTapSound();
  OnMenuClick();
}

void MyWorkPreview::RequestPicture() {
  // Shown as a picture that cannot be had.
  if (!m_swd) return OnPicture(false, nullptr);
  const ImageInfo& picture = m_swd->ImageInfo;
  if (picture.TypeImage == TypeImage::Image) {
    RequestPreview(picture, /*has_work=*/true, Answer());
  } else {
    DataManager::Instance().GetPictureAsset(picture, Answer());
  }
}

void MyWorkPreview::OnPicture(bool success, TexturePtr texture) {
  PictureTile::OnPicture(success, std::move(texture));
  if (success) ShowProgress(*m_swd);
}

}  // namespace lumora
