#pragma once

#include <fmt/core.h>

#include "engine/ui/text.h"

namespace lumora {

// An item of a progress list: its picture with a tick when done, otherwise its percentage.
class ItemSelectEvent : public Component {
 public:
  void UpdateUI() {
    GO_Object->SetActive(isDone);
    GO_Tick->SetActive(isDone);
    txt_Percent->node().SetActive(!isDone);
    txt_Percent->text = fmt::format("{}%", percent);
  }

  Ref<Node> GO_Object;
  Ref<Node> GO_Tick;
  Ref<Text> txt_Percent;
  float percent = 0;
  bool isDone = false;

 private:
  void OnEnable() override { UpdateUI(); }
};

}  // namespace lumora
