#pragma once

#include "engine/render/texture.h"
#include "screens/widgets/item_select_event.h"

namespace lumora {

// The Library's row of the event's pictures: which are done, and how far the others are.
class EventOverview : public Component {
 public:
  struct Entry {
    std::string id;
    TexturePtr picture;
    Ref<ItemSelectEvent> item;
  };

  // In the order of their steps.
  std::vector<Entry> entries;

 private:
  void OnEnable() override;
};

}  // namespace lumora
