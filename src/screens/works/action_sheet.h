#pragma once

#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "screens/framework/back_key_overlay.h"

namespace lumora {

enum class ActionSheetResult { New, Continue, Share, Delete, Cancel };

class ActionSheetButton : public Component {
 public:
  // The title it stands for while the sheet is shown.
  int index = 0;
  Ref<Button> button;
  Ref<Text> label;
};

// A modal list of buttons, shared by every scene.
class ActionSheetUI : public BackKeyOverlay {
 public:
  struct Title {
    std::string text;
    bool enabled = true;
  };

  // The first button gets the last title. `callback` is told the index of the chosen title.
  void ShowButtons(const std::vector<Title>& buttonTitles, Callback<int> callback);
  // `index` is a position in `buttons`.
  void OnButtonClick(int index);
  // Chooses the last title, which is the way out.
  void Dismiss() { OnButtonClick(0); }

  // From the bottom up.
  std::vector<Ref<ActionSheetButton>> buttons;

 private:
  void OnCreate() override;
  void CloseByBackKey() override { Dismiss(); }

  Callback<int> _callback;
};

namespace ActionSheetWrapper {

void ShowSavedWorkActionSheet(Callback<ActionSheetResult> callback);

}  // namespace ActionSheetWrapper

}  // namespace lumora
