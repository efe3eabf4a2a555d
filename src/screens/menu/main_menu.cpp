/*
 * Runs the tabbed main menu: it keeps one current tab, slides between tabs and opens the settings
 * and shop panels. Init shows the first tab at once and requests the catalogue, whose answer fills
 * the library and leads to m_blockPlane being hidden. SwitchTo closes one tab and opens another
 * after a short delay; the new tab's OnStartOpen then frees the buttons. What must last for the
 * whole run is kept in Remembered, apart from the menu object.
 */
#include "screens/menu/main_menu.h"

#include "app/services/system_tools_wrapper.h"
#include "app/sound/sound_manager.h"
#include "data/content/data_manager.h"
#include "data/preferences/game_data.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "screens/daily/get_name_script.h"
#include "screens/framework/popup_manager.h"
#include "screens/library/library_popup.h"

namespace lumora {
namespace {

constexpr float kOpenDelay = 0.1f;
constexpr float kLongestStartUpBlock = 0.5f;

struct Remembered {
  bool FirstOpen = true;
  MainMenuPage LastPage = MainMenuPage::Library;
  CateAsset LastPageLibrary = CateAsset::None;
  DailySource LastPageDaily = DailySource::None;
  std::string ImageId;
  std::optional<std::string> WorkId;
};

}  // namespace

MainMenuPage& MainMenu::LastPage() { return PerRun<Remembered>().LastPage; }
CateAsset& MainMenu::LastPageLibrary() { return PerRun<Remembered>().LastPageLibrary; }
DailySource& MainMenu::LastPageDaily() { return PerRun<Remembered>().LastPageDaily; }
std::string& MainMenu::ImageId() { return PerRun<Remembered>().ImageId; }
std::optional<std::string>& MainMenu::WorkId() { return PerRun<Remembered>().WorkId; }
Ref<MainMenu>& MainMenu::Instance() { return PerRun<Ref<MainMenu>>(); }

void MainMenu::InitCanvas(Canvas& canvas, bool setClosePosition) {
  BasePopup::InitCanvas(canvas, setClosePosition);
  // The library stays where it is; Init closes it if another page is asked for.
  m_libraryPopup->InitCanvas(canvas, false);
  for (const Ref<BasePopup>& child : std::initializer_list<Ref<BasePopup>>{
           m_myWorksPopup, m_photosPopup, m_settingsPopup, m_dailyPopup, m_shopPopup}) {
    if (child) child->InitCanvas(canvas, true);
  }
}

void MainMenu::SendActiveScreenEvent() {
  if (m_currentPopup) m_currentPopup->SendActiveScreenEvent();
}

bool MainMenu::Close() {
  // Taken before SwitchTo changes the current tab. From My Works, closing leads back to the
  // library; from Photos it does that and minimizes the game; from the other tabs it only
  // minimizes.
  const bool on_my_works = m_currentPopup == m_myWorksPopup;
  if (on_my_works || m_currentPopup == m_photosPopup) SwitchTo(*m_libraryPopup);
  if (!on_my_works) SystemToolsWrapper::Minimize();
  // False keeps the menu on PopupManager's stack, so the next back key can reach it again.
  return false;
}

void MainMenu::Init(MainMenuPage page) {
  node().SetActive(true);
  MenuTab& tab = TabOf(page);
  if (&tab != m_libraryPopup.get()) m_libraryPopup->FastClose();
  tab.FastOpen();
  m_currentPopup = tab;
  tab.Prepare();
  // FastOpen raises no event, so the work of the OnStartOpen listener is done by hand.
  OnTabOpening(tab);

  if (std::exchange(m_inited, true)) return;
  Log::Info("Main menu initialize");
  DataManager::Instance().GetImages(/*force=*/false, {this, &MainMenu::OnCatalogue});
}

void MainMenu::UpdateLibrary(const ImagesInfo& imagesInfo) {
  Log::Info("reinit imagesInfo");
  m_libraryPopup->Init(imagesInfo);
}

void MainMenu::UpdateGem() { txtGemBar->text = std::to_string(GameData::Gem); }

void MainMenu::LibraryButtonClick() { SwitchTo(*m_libraryPopup); }
void MainMenu::DailyButtonClick() { SwitchTo(*m_dailyPopup); }
void MainMenu::CreateButtonClick() { SwitchTo(*m_photosPopup); }
void MainMenu::MyWorkButtonClick() { SwitchTo(*m_myWorksPopup); }
void MainMenu::QuestionButtonClick() { OpenPanel(*m_settingsPopup); }
void MainMenu::ShopButtonClick() { OpenPanel(*m_shopPopup); }

void MainMenu::OpenDailyArt() {
  PlayTapSound();
  PopupManager::Instance().OpenDailyPopup().Init();
}

void MainMenu::OnCreate() {
  Instance() = this;
  for (const Tab& tab : Tabs()) {
    // The page is captured by value, because Tabs() builds a temporary array that is gone after
    // the loop.
    if (tab.page) tab.page->OnStartOpen.Add(this, [this, page = tab.page] { OnTabOpening(*page); });
  }
  LastPageDaily() = DailySource::None;
  GameData::OnReadAtLast().Add(this, [this] { UpdateGem(); });
}

std::array<MainMenu::Tab, 4> MainMenu::Tabs() const {
  return {{{m_libraryPopup, m_libraryTab},
           {m_dailyPopup, m_dailyTab},
           {m_photosPopup, m_photosTab},
           {m_myWorksPopup, m_myWorksTab}}};
}

MenuTab& MainMenu::TabOf(MainMenuPage page) const {
  switch (page) {
    case MainMenuPage::MyWorks: return *m_myWorksPopup;
    case MainMenuPage::Photos: return *m_photosPopup;
    case MainMenuPage::Daily: return *m_dailyPopup;
    case MainMenuPage::Library:
    case MainMenuPage::MapEvent: break;
  }
  return *m_libraryPopup;
}

// The server's list may come long after the stored one, so this never brings the library forward.
void MainMenu::OnCatalogue(const ImagesInfo& imagesInfo) {
  m_libraryPopup->Init(imagesInfo);
  StartRoutine(UnblockWhenBuilt());
}

Routine MainMenu::UnblockWhenBuilt() {
  // Only the first call in a run waits for the tab; later ones hide the plane at once.
  if (std::exchange(PerRun<Remembered>().FirstOpen, false)) {
    float timer = kLongestStartUpBlock;
    do {
      co_await NextFrame();
      // Frames of 0.2 s take the timer from 0.5 to 0.3, 0.1 and -0.1, so the wait ends after three
      // even if the tab is not built.
      timer -= Time::Delta();
    } while (timer >= 0 && !m_currentPopup->Inited());
  }
  m_blockPlane->SetActive(false);
}

void MainMenu::OnTabOpening(const MenuTab& tab) {
  PlayTapSound();
  m_buttonsBlocked = false;
  SelectTab(tab);
}

void MainMenu::SelectTab(const MenuTab& tab) {
  for (const Tab& each : Tabs()) each.button->Select(each.page.get() == &tab);
}

// The tabs lie side by side in the order of the bar, and slide accordingly.
void MainMenu::SwitchTo(MenuTab& tab) {
  // Presses are dropped from here until the new tab's opening starts, kOpenDelay later.
  if (m_buttonsBlocked || m_currentPopup.get() == &tab) return;
  m_buttonsBlocked = true;
  const auto tabs = Tabs();
  // In the bar Daily is second and My Works fourth, so on that way the old tab leaves to the left
  // and the new one enters from the right; the way back is mirrored.
  const bool onwards = std::ranges::find(tabs, Ref(tab), &Tab::page) >
                       std::ranges::find(tabs, m_currentPopup, &Tab::page);

  using enum PopupOpenStyle;
  // It may still be sliding out, and the end of that slide would call its opening off.
  tab.FastClose();
  tab.Prepare();
  PopupManager::Instance().CloseMe(*m_currentPopup, onwards ? FromLeft : FromRight);
  m_currentPopup = tab;
  tab.DefferedOpen(onwards ? FromRight : FromLeft, kOpenDelay);
  // Marks the button now; OnTabOpening would do it only after the delay.
  SelectTab(tab);
}

void MainMenu::OpenPanel(BasePopup& panel) {
  PlayTapSound();
  // Opened directly, so the panel is not on PopupManager's stack and the current tab stays as it
  // is.
  panel.DefferedOpen(kOpenDelay);
}

}  // namespace lumora
