/*
 * Shows a locked picture enlarged and passes its offer on to the library.
 */
#include "screens/library/big_preview.h"

#include "app/sound/sound_manager.h"
#include "screens/library/library_popup.h"

namespace lumora {

void BigPreview::Init(const ImageInfo& picture, ImageOpenType open_type, TexturePtr texture) {
  imageInfo = picture;
  imageOpenType = open_type;
  m_title->text = picture.Name;
  m_view->SetPicture(std::move(texture));
  // Activation runs OnEnable, which claims the back key for the panel.
  node().SetActive(true);
}

void BigPreview::Close() {
  PlayTapSound();
  node().SetActive(false);
}

void BigPreview::WatchAdsToUnLock() { library->StartImageByWatchAds(imageInfo, imageOpenType); }

}  // namespace lumora
