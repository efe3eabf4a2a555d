/*
 * Offers a list of actions on a single sheet that outlives scene changes, and reports the chosen
 * one. The wrapper builds the titles in the order of its table, so a title's index is also the
 * index of its action. ShowButtons deals the titles out to the buttons in reverse and keeps the
 * callback for the click. OnCreate registers the sheet, so it has to run before the wrapper is
 * used.
 */
#include "screens/works/action_sheet.h"

#include "app/localization/localization_manager.h"
#include "engine/core/run_store.h"

namespace lumora {
namespace {

struct Action {
  const char* label_key;
  ActionSheetResult result;
  bool enabled = true;
};

constexpr Action kSavedWorkActions[] = {
    {"continue", ActionSheetResult::Continue},
    {"new", ActionSheetResult::New},
    // Works cannot be deleted.
    {"delete", ActionSheetResult::Delete, /*enabled=*/false},
    {"cancel", ActionSheetResult::Cancel},
};

Ref<ActionSheetUI>& actionSheet() { return PerRun<Ref<ActionSheetUI>>(); }

}  // namespace

void ActionSheetUI::ShowButtons(const std::vector<Title>& buttonTitles, Callback<int> callback) {
  node().SetActive(true);
  _callback = std::move(callback);
  int title = int(buttonTitles.size());
  for (const Ref<ActionSheetButton>& entry : buttons) {
    // With 4 titles and 5 buttons the indices are 3, 2, 1, 0 and -1, and the fifth button is
    // hidden.
    entry->index = --title;
    entry->node().SetActive(title >= 0);
    if (title < 0) continue;
    entry->label->text = buttonTitles[title].text;
    entry->button->interactable = buttonTitles[title].enabled;
  }
}

void ActionSheetUI::OnButtonClick(int index) {
  // Hidden before the callback runs, so a callback that shows the sheet again is not undone.
  node().SetActive(false);
  _callback(buttons[index]->index);
}

void ActionSheetUI::OnCreate() {
  actionSheet() = this;
  node().KeepAcrossScenes();
  node().SetActive(false);
}

void ActionSheetWrapper::ShowSavedWorkActionSheet(Callback<ActionSheetResult> callback) {
  std::vector<ActionSheetUI::Title> titles;
  for (const Action& action : kSavedWorkActions) {
    titles.push_back({LocalizationManager::GetString(action.label_key), action.enabled});
  }
  const auto report = [callback](int index) { callback(kSavedWorkActions[index].result); };
  actionSheet()->ShowButtons(titles, {actionSheet().get(), report});
}

}  // namespace lumora
