#pragma once

#include "coloring2d/screen/game_screen.h"

namespace lumora {

// The screen of scene "2D_GamePlay".
class NewWorkbook : public GameScreen {
 public:
  // Builds the palette bar, once the saved work is in the picture.
  void Init(const std::vector<Color>& colors);
  void RemoveVideoWaiter() { m_videoWaiter->SetActive(false); }

  // The back key: leaves the picture.
  bool Close() override;
  void BackButtonClick() override;
  void OkButtonClick() override;
  void OpenPopupShop() { GO_popupShopInGame->SetActive(true); }

  Ref<Node> m_videoWaiter;
  Ref<Node> GO_popupShopInGame;

 private:
  void OnEnable() override;
};

}  // namespace lumora
