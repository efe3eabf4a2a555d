#pragma once

#include "engine/ui/widget.h"
#include "screens/tiles/picture_view.h"

namespace lumora {

// One picture of the map event. Once it is coloured, its decorations take its place.
class ElementInMap : public Component {
 public:
  void ChooseItem();
  void CheckDonePic();
  // Shows all decorations in place of the element.
  void ActiveObject();
  // Shows them one by one. The element goes in the end, so another component must own the routine.
  Routine Reveal();

  // In the order in which they are revealed.
  std::vector<Ref<Node>> List_ItemObject;
  // 1 for the first.
  int stepEventMap = 0;
  std::string id;
  Ref<PictureView> m_sprite;
  Ref<Opacity> opacity;
  Ref<Button> button;
  // The tick that is left on the path.
  Ref<Node> GO_Done;

 private:
  void OnCreate() override;
  void ShowItems(bool shown);
};

}  // namespace lumora
