#pragma once

#include "engine/scene/node.h"

namespace lumora {

// Switches the highlight on the selected colour's cells.
class BulbButton : public Component {
 public:
  void Click();
  void UpdateState();

  Ref<Node> m_highlightedGrid;
  // The bulb lit, and dark.
  Ref<Node> m_enableSprite, m_disableSprite;

 private:
  void OnStart() override { UpdateState(); }
};

}  // namespace lumora
