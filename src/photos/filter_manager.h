#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace lumora {

// The overlays that can lie over a saved work, one tile on each cell.
class FilterManager : public Component {
 public:
  // Ids follow the list with its second entry moved to the end. An id outside it gives no overlay.
  TexturePtr GetFilter(int filterId) const {
    const int count = int(m_filters.size());
    if (filterId < 0 || filterId >= count) return nullptr;
    if (filterId == 0) return m_filters[0];
    return m_filters[filterId == count - 1 ? 1 : filterId + 1];
  }

  // An entry may be empty.
  std::vector<TexturePtr> m_filters;
};

}  // namespace lumora
