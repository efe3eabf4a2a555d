#pragma once

#include "data/records/daily_image_info.h"
#include "engine/ui/text.h"
#include "screens/tiles/picture_tile.h"

namespace lumora {

// The tile of one day. A started picture is on the device; any other comes with the daily list's
// downloads.
class DailyImagePreview : public PictureTile {
 public:
  void Init(const DailyImageInfo& record);

  Ref<Text> txtDay;

 private:
  void RequestPicture() override;
  void OnPicture(bool success, TexturePtr texture) override;
  Routine AwaitDownload();

  DailyImageInfo m_dailyImageInfo;
};

}  // namespace lumora
