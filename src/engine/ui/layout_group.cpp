/*
 * Places the active children one after another along the axis, then sizes the node to fit.
 */
#include "engine/ui/layout_group.h"

namespace lumora {

void LayoutGroup::Layout() {
  const int along = int(axis_);
  const bool downwards = axis_ == Axis::Vertical;
  // Starts one spacing short, so the first child begins at the padding: with padding 10 and
  // spacing 4, children of 20 and 30 start at 10 and 34, and the node becomes 74 long.
  float length = padding_ - spacing_;
  for (const auto& child : node().children()) {
    if (!child->IsActive()) continue;
    child->anchor_min[along] = child->anchor_max[along] = downwards ? 1 : 0;
    const float size = child->size_delta[along], pivot = child->pivot[along];
    const float start = length + spacing_;
    child->position[along] = downwards ? -start - size * (1 - pivot) : start + size * pivot;
    length = start + size;
  }
  Vec2 size = node().Size();
  size[along] = std::max(length, padding_) + padding_;
  node().SetSize(size);
}

}  // namespace lumora
