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
  if (!success) {
    // A picture of the day that is not stored yet may still arrive.
    ShowWaiting();
    StartRoutine(AwaitDownload());
  } else if (const auto work = LastWorkOf(m_dailyImageInfo.Id)) {
    ShowProgress(*work);
  }
}

Routine DailyImagePreview::AwaitDownload() {
  do {
    if (TexturePtr texture = DataManager::Instance().FindDailyTexture(m_dailyImageInfo.Id)) {
      co_return OnPicture(true, std::move(texture));
    }
    co_await Seconds(kLookInterval);
  } while (CheckInternetConnection::Instance().IsWifiTurnOn());
}

}  // namespace lumora
