#pragma once

#include "engine/core/event.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace lumora {

// One choice in a ChipRow.
class Chip : public Component {
 public:
  // Takes the width of its label.
  void Init(const std::string& label, Callback<> on_selected);
  // Chooses this chip in place of the others of its row.
  void Select();
  void UnSelect() { Show(false); }

  Ref<Node> BGSelect;
  Ref<Text> txtName;
  Ref<Node> rect_tfBG;

 private:
  void Show(bool selected);

  Callback<> on_selected_;
};

// A scrolling row of pooled chips, of which one is selected.
class ChipRow : public Component {
 public:
  Chip& Add(const std::string& chip_template, const std::string& label, Callback<> on_selected);
  void UnSelectAllCategory();
  void ScrollIntoView(const Chip& chip);

  Ref<ScrollView> scroll;

 private:
  std::vector<Ref<Chip>> chips_;
};

}  // namespace lumora
