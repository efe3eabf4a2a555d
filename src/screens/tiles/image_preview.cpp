/*
 * Binds a tile to a catalogue picture, loads its preview along with the player's last work on it,
 * and judges the difficulty by the texture's width.
 */
#include "screens/tiles/image_preview.h"

#include "data/preferences/game_data.h"
#include "screens/tiles/picture_opening.h"

namespace lumora {
namespace {

constexpr int kWidestEasy = 30;
constexpr int kWidestOrdinary = 100;

}  // namespace

void ImagePreview::Init(const ImageInfo& imageInfo) {
  m_imageInfo = imageInfo;
  Rebind("picture:" + imageInfo.Id, imageInfo);
  m_adLocked->SetActive(imageInfo.CustomAccessStatus() && !GameData::IsUnlocked(imageInfo.Id));
  GO_LevelEasy->SetActive(false);
  GO_LevelHard->SetActive(false);
}

void ImagePreview::RequestPicture() {
  // Stored before the request, because RequestPreview can answer before it returns.
  work_ = LastWorkOf(m_imageInfo.Id);
  RequestPreview(m_imageInfo, work_ != nullptr, Answer());
}

void ImagePreview::OnPicture(bool success, TexturePtr texture) {
  // Taken out first, so that a failed load releases the work too.
  const auto work = std::move(work_);
  PictureTile::OnPicture(success, texture);
  if (!success) return;
  if (work) ShowProgress(*work);

  // The width of a model's flat preview says nothing about the model.
  if (m_imageInfo.Is3D || (work && work->Completed)) return;
  // A width of 30 counts as easy, 31 to 100 shows neither badge, and 101 is hard.
  GO_LevelEasy->SetActive(texture->width() <= kWidestEasy);
  GO_LevelHard->SetActive(texture->width() > kWidestOrdinary);
}

}  // namespace lumora
