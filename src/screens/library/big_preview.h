#pragma once

#include "app/game_manager.h"
#include "screens/framework/back_key_overlay.h"
#include "screens/tiles/picture_view.h"

namespace lumora {

class LibraryPopup;

// A locked picture shown large, with the offer to open it for a video.
class BigPreview : public BackKeyOverlay {
 public:
  // Shows the panel.
  void Init(const ImageInfo& picture, ImageOpenType open_type, TexturePtr texture);
  void Close();
  void WatchAdsToUnLock();

  Ref<LibraryPopup> library;
  Ref<PictureView> m_view;
  Ref<Text> m_title;

 private:
  void CloseByBackKey() override { Close(); }

  ImageInfo imageInfo;
  ImageOpenType imageOpenType = ImageOpenType::New;
};

}  // namespace lumora
