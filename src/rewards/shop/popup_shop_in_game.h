#pragma once

#include "rewards/shop/popup_shop.h"

namespace lumora {

// The shop as a panel that pops up over a picture.
class PopupShopInGame : public PopupShop {
 public:
  void FastClose() override;

  Ref<Node> GO_Content;

 private:
  void OnEnable() override;
};

}  // namespace lumora
