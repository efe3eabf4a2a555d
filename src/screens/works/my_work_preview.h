#pragma once

#include "screens/tiles/picture_tile.h"

namespace lumora {

// The tile of a saved work, of whatever kind of picture.
class MyWorkPreview : public PictureTile {
 public:
  void Init(const std::string& saveId);
  void DrawButtonClick();

  // Its menu button was tapped. Set anew with each binding.
  Callback<> OnMenuClick;

 private:
  void RequestPicture() override;
  void OnPicture(bool success, TexturePtr texture) override;

  // None when its file cannot be read.
  std::shared_ptr<ISavedWorkData> m_swd;
};

}  // namespace lumora
