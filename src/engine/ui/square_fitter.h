#pragma once

#include "engine/scene/node.h"

namespace lumora {

// Keeps its node the largest square that fits into the parent.
class SquareFitter : public Component {
  void Layout() override {
    const Vec2 room = node().parent()->Size();
    node().SetSize(Vec2(std::min(room.x, room.y)));
  }
};

}  // namespace lumora
