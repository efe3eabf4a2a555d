/*
 * Wraps the shop with a pop-up animation on opening and a refresh of the colours panel on closing,
 * after the base class has done its part.
 */
#include "rewards/shop/popup_shop_in_game.h"

#include "coloring2d/palette/colors_panel.h"
#include "engine/scene/tween.h"

namespace lumora {

void PopupShopInGame::FastClose() {
  PopupShop::FastClose();
  ColorsPanel::Instance().UpdateUI();
  ColorsPanel::Instance().UpdateGem();
}

void PopupShopInGame::OnEnable() {
  // A scale tween still running from an earlier opening would work against the reset below.
  Tweens::Kill(GO_Content.get());
  GO_Content->scale = Vec3(0);
  PopupShop::OnEnable();
  Tweens::Scale(*GO_Content, Vec3(1), 0.5f);
}

}  // namespace lumora
