#pragma once

#include "engine/ui/text.h"
#include "screens/menu/menu_tab.h"
#include "screens/tiles/preview_grid.h"
#include "screens/works/action_sheet.h"

namespace lumora {

// The My works tab: the player's saved works, newest first, those in progress or the completed.
class MyWorkPopup : public MenuTab {
 public:
  std::string PopupName() const override { return "mainMenu_worksTab"; }
  void Prepare() override { Init(); }
  bool Inited() const override { return m_grid->Inited(); }

  // The grid is filled anew with the tab's next frame.
  void Init() { m_needReinit = true; }
  void SelectListInProgress() { SelectList(/*completed=*/false); }
  void SelectListComplete() { SelectList(/*completed=*/true); }

  // Continue the work, start its picture again, or offer both.
  void LoadButtonClick(const std::string& saveId);
  void NewImageButtonClick(const std::string& saveId);
  void DrawButtonClick(const std::string& saveId);

  // True for the completed works; for the scene to word the empty list.
  Event<bool> OnListSelected;

  Ref<PreviewGrid> m_grid;
  Ref<Graphic> imgProgress, imgComplete;
  Ref<Text> txtProgress, txtComplete;

 private:
  void OnStart() override;
  void Update() override;

  void SelectList(bool completed);
  void Reinit();
  void Bind(PictureTile& tile, int position);
  // Locks the tab and gives the work, unless a work is being opened or this one cannot be read.
  std::shared_ptr<ISavedWorkData> BeginOpening(const std::string& saveId);
  // Tells so, or lists the works again when its file has gone.
  void CannotOpen(const std::string& saveId);
  void Unlock() { m_lock = false; }

  std::vector<std::string> m_saveIds;
  bool isSelected_Complete = false;
  bool m_needReinit = false;
  // A work is being opened.
  bool m_lock = false;
};

}  // namespace lumora
