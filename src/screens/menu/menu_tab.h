#pragma once

#include "engine/render/graphic.h"
#include "screens/framework/base_popup.h"

namespace lumora {

// One of the main menu's four pages.
class MenuTab : public BasePopup {
 public:
  // Called before each time the menu shows the tab.
  virtual void Prepare() {}
  // The first screenful is there, so the menu need not block input any longer.
  virtual bool Inited() const { return false; }
};

// A tab's button in the bar.
class ItemSelect_Menu : public Component {
 public:
  void Select(bool value);

  Ref<Graphic> img;
  Ref<Node> tf_Icon;
  // For the scene to colour the icon and the caption.
  Event<bool> OnSelected;

 private:
  void OnCreate() override;

  Vec3 posOld{0};
  Vec3 posScale{0};
};

}  // namespace lumora
