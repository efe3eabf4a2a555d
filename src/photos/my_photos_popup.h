#pragma once

#include "app/game_manager.h"
#include "screens/menu/menu_tab.h"

namespace lumora {

// The Photos tab, where making a picture from a photo begins. Such pictures are continued from My
// works, like any other.
class MyPhotosPopup : public MenuTab {
 public:
  std::string PopupName() const override { return "mainMenu_createTab"; }
  // It has nothing to load.
  bool Inited() const override { return true; }

  void StartCreating();
  void HidePopupComingSoon() { PopupComingSoon->SetActive(false); }
  void NewImageButtonClick(const PhotoInfo& photoInfo, ImageOpenType imageOpenType);

  Ref<Node> PopupComingSoon;

 private:
  void OnDisable() override;
};

}  // namespace lumora
