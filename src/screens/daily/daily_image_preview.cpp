#include "screens/daily/daily_image_preview.h"

#include "data/content/data_manager.h"
#include "data/server/internet_connection.h"
#include "screens/tiles/picture_opening.h"

namespace lumora {
namespace {

constexpr float kLookInterval = 0.3f;

}  // namespace

void DailyImagePreview::Init(const DailyImageInfo& record) {
  StopAllRoutines();
  m_dailyImageInfo = record;
  Rebind("picture:" + record.Id, ImageInfo());
  txtDay->text = record.DayActive;
  m_3dMark->SetActive(record.Id.empty());
  m_imageWaiter->SetActive(!record.Id.empty());
}

void DailyImagePreview::RequestPicture() {
  if (m_dailyImageInfo.Id.empty()) return;
  StopAllRoutines();
  DataManager::Instance().GetDailyImageAsset(m_dailyImageInfo.Id, Answer());
}

void DailyImagePreview::OnPicture(bool success, TexturePtr texture) {
  PictureTile::OnPicture(success, std::move(texture));
  const auto work = LastWorkOf(m_dailyImageInfo.Id);
  if (success) {
    if (work) ShowProgress(*work);
  } else if (!work) {
    // A picture of the day that is not stored yet may still arrive. A work goes on only on the
    // stored one, so without that the work cannot be had, as My works says too.
    ShowWaiting();
    StartRoutine(AwaitDownload());
  }
}

Routine DailyImagePreview::AwaitDownload() {
  const DataManager& data = DataManager::Instance();
  do {
    if (TexturePtr texture = data.FindDailyTexture(m_dailyImageInfo.Id)) {
      co_return OnPicture(true, std::move(texture));
    }
    if (data.IsDailyPictureUnavailable(m_dailyImageInfo.Id)) {
      co_return PictureTile::OnPicture(false, nullptr);
    }
    co_await Seconds(kLookInterval);
  } while (CheckInternetConnection::Instance().IsWifiTurnOn());
}

}  // namespace lumora
