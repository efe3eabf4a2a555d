/*
 * Lifts the selected tab's icon 20 units above its created position and enlarges it; each button
 * starts out unselected.
 */
#include "screens/menu/menu_tab.h"

namespace lumora {

void ItemSelect_Menu::Select(bool value) {
  img->SetEnabled(value);
  tf_Icon->position = value ? posScale : posOld;
  tf_Icon->scale = Vec3(value ? 0.9f : 0.7f);
  OnSelected(value);
}

void ItemSelect_Menu::OnCreate() {
  posOld = tf_Icon->position;
  posScale = posOld + Vec3(0, 20, 0);
  Select(false);
}

}  // namespace lumora
