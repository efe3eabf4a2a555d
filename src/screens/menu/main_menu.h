#pragma once

#include <optional>

#include "data/records/image_info.h"
#include "engine/ui/text.h"
#include "screens/menu/main_menu_page.h"
#include "screens/menu/menu_tab.h"

namespace lumora {

class LibraryPopup;

// The screen of scene "Home": four tabs, the gem bar, and the settings and shop panels.
class MainMenu : public BasePopup {
 public:
  // Where the player came from; these outlive the menu and its scene.
  static MainMenuPage& LastPage();
  static CateAsset& LastPageLibrary();
  static DailySource& LastPageDaily();
  static std::string& ImageId();
  static std::optional<std::string>& WorkId();
  // Empty outside scene "Home".
  static Ref<MainMenu>& Instance();

  bool EnableBanner() const override { return true; }
  std::string PopupName() const override { return ""; }
  void InitCanvas(Canvas& canvas, bool setClosePosition) override;
  void SendActiveScreenEvent() override;
  // The back key. The menu never closes.
  bool Close() override;

  void Init(MainMenuPage page);
  void UpdateLibrary(const ImagesInfo& imagesInfo);
  void UpdateGem();

  void LibraryButtonClick();
  void DailyButtonClick();
  void CreateButtonClick();
  void MyWorkButtonClick();
  void QuestionButtonClick();
  void ShopButtonClick();
  void OpenDailyArt();

  Ref<Node> m_blockPlane;
  Ref<LibraryPopup> m_libraryPopup;
  Ref<MenuTab> m_myWorksPopup, m_dailyPopup, m_photosPopup;
  Ref<BasePopup> m_shopPopup, m_settingsPopup;
  Ref<ItemSelect_Menu> m_libraryTab, m_myWorksTab, m_photosTab, m_dailyTab;
  Ref<Text> txtGemBar;

 private:
  struct Tab {
    Ref<MenuTab> page;
    Ref<ItemSelect_Menu> button;
  };

  void OnCreate() override;
  void OnStart() override { UpdateGem(); }

  // In the order of the bar.
  std::array<Tab, 4> Tabs() const;
  MenuTab& TabOf(MainMenuPage page) const;
  void OnCatalogue(const ImagesInfo& imagesInfo);
  Routine UnblockWhenBuilt();
  void OnTabOpening(const MenuTab& tab);
  void SelectTab(const MenuTab& tab);
  void SwitchTo(MenuTab& tab);
  void OpenPanel(BasePopup& panel);

  bool m_buttonsBlocked = false;
  bool m_inited = false;
  Ref<MenuTab> m_currentPopup;
};

}  // namespace lumora
