#pragma once

#include "engine/ui/scroll_view.h"

namespace lumora {

// Lines its node's active children up, from the left or from the top, and makes the node as long
// as the line. Children keep their own size, and their place across the line.
class LayoutGroup : public Component {
 public:
  LayoutGroup(Axis axis, float spacing, float padding = 0)
      : axis_(axis), spacing_(spacing), padding_(padding) {}

 private:
  void Layout() override;

  Axis axis_;
  float spacing_;
  float padding_;
};

}  // namespace lumora
