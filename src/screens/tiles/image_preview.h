#pragma once

#include "screens/tiles/picture_tile.h"

namespace lumora {

// The tile of a catalogue picture, with its video lock and its difficulty.
class ImagePreview : public PictureTile {
 public:
  void Init(const ImageInfo& imageInfo);
  // The video lock is shown.
  bool AdsAvailable() const { return m_adLocked->IsActive(); }

  Ref<Node> m_adLocked;
  Ref<Node> GO_LevelEasy;
  Ref<Node> GO_LevelHard;

 private:
  void RequestPicture() override;
  void OnPicture(bool success, TexturePtr texture) override;

  ImageInfo m_imageInfo;
  // Held only while the picture loads.
  std::shared_ptr<ISavedWorkData> work_;
};

}  // namespace lumora
