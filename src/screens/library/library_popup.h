#pragma once

#include "data/records/image_info.h"
#include "screens/menu/menu_tab.h"

namespace lumora {

class LibraryPopup : public MenuTab {
 public:
  std::string PopupName() const override { return "mainMenu_libraryTab"; }
  void Init(const ImagesInfo&) {}
};

}  // namespace lumora
