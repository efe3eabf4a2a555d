/*
 * Keeps a stack of open screens and popups, and makes popups from named templates. Each Open
 * method finds or builds its popup, pushes it, gives it the canvas and opens it; a popup once made
 * is kept and reopened. CloseMe asks the popup to close and drops it from the stack if it agrees.
 * Popups that hide the 3D scene are followed through their own open and close events, so the scene
 * is told even when one closes without CloseMe.
 */
#include "screens/framework/popup_manager.h"

#include "ads/popup_ads_break.h"
#include "coloring2d/screen/new_workbook.h"
#include "engine/ui/back_key.h"
#include "photos/creation/creation_popup.h"
#include "rewards/map/event_popups.h"
#include "screens/daily/get_name_script.h"
#include "screens/framework/prefab_loader.h"
#include "screens/menu/main_menu.h"
#include "screens/prompts/popup_no_internet.h"
#include "screens/prompts/popup_rate.h"
#include "screens/tutorial/tutorial_popup.h"
#include "screens/win/popup_win.h"
#include "voxel/screen/new_workbook_3d.h"

namespace lumora {
namespace {

constexpr std::string_view kTemplates[] = {
    GetNameScript::kTemplate,   PopupWin::kTemplate,        PopupRate::kTemplate,
    PopupNoInternet::kTemplate, PopupAdsBreak::kTemplate,   CreationPopup::kTemplate,
    TutorialPopup::kTemplate,   TutorialPopup::kTemplate3D, PopupShowEventGame::kTemplate,
    PopupClaimEvent::kTemplate,
};

}  // namespace

std::span<const std::string_view> PopupManager::Templates() { return kTemplates; }

template <class T, const std::string_view& kName>
T& PopupManager::OpenFromTemplate(Hides3D hides) {
  // The name is a template argument, so the compiler does the count; a name listed twice fails as
  // well as a missing one.
  static_assert(std::ranges::count(kTemplates, kName) == 1, "the template belongs in kTemplates");
  return dynamic_cast<T&>(OpenTemplate(std::string(kName), hides));
}

void PopupManager::ShowMessage(const std::string& text) {
  Popup::Tell(m_canvas ? m_canvas->node() : node(), text);
}

MainMenu& PopupManager::OpenMainMenu() {
  if (!m_mainMenu) m_mainMenu = World::Get().Find<MainMenu>();
  Push(*m_mainMenu);
  return *m_mainMenu;
}

NewWorkbook& PopupManager::OpenWorkbook() { return dynamic_cast<NewWorkbook&>(OpenGameScreen()); }

NewWorkbook3D& PopupManager::OpenWorkbook3D() {
  return dynamic_cast<NewWorkbook3D&>(OpenGameScreen());
}

GetNameScript& PopupManager::OpenDailyPopup() {
  return OpenFromTemplate<GetNameScript>(Hides3D::No);
}

TutorialPopup& PopupManager::OpenTutorial() { return OpenFromTemplate<TutorialPopup>(Hides3D::No); }

TutorialPopup& PopupManager::OpenTutorial3D() {
  // One class has two templates, so the 2D and 3D tutorials are separate popups with separate
  // entries in made_popups_.
  return OpenFromTemplate<TutorialPopup, TutorialPopup::kTemplate3D>(Hides3D::No);
}

PopupWin& PopupManager::OpenPopupWin() { return OpenFromTemplate<PopupWin>(Hides3D::Yes); }

PopupRate& PopupManager::OpenPopupRate() { return OpenFromTemplate<PopupRate>(Hides3D::Yes); }

PopupNoInternet& PopupManager::OpenPopupNoInternet() {
  return OpenFromTemplate<PopupNoInternet>(Hides3D::Yes);
}

PopupAdsBreak& PopupManager::OpenPopupAdsBreak() {
  return OpenFromTemplate<PopupAdsBreak>(Hides3D::Yes);
}

PopupShowEventGame& PopupManager::OpenPopupShowEventGame() {
  return OpenFromTemplate<PopupShowEventGame>(Hides3D::Yes);
}

PopupClaimEvent& PopupManager::OpenPopupClaimEventGame() {
  return OpenFromTemplate<PopupClaimEvent>(Hides3D::Yes);
}

CreationPopup& PopupManager::OpenCreationPopup() {
  return OpenFromTemplate<CreationPopup>(Hides3D::No);
}

void PopupManager::CloseMe(BasePopup& popup) {
  if (popup.Close()) Forget(popup);
}

void PopupManager::CloseMe(BasePopup& popup, BasePopup::PopupOpenStyle style) {
  if (popup.Close(style)) Forget(popup);
}

void PopupManager::OnEnable() {
  // The top of the stack decides, as a screen at the bottom does too: it may answer by leaving.
  BackKey::Offer(*this, BackLayer::Screens, [this] {
    if (m_openedPopups.empty()) return false;
    // The key counts as used even when the popup refuses to close, as MainMenu does.
    CloseMe(*m_openedPopups.back());
    return true;
  });
}

BasePopup& PopupManager::OpenTemplate(const std::string& name, Hides3D hides) {
  Ref<BasePopup>& popup = made_popups_[name];
  // The first lookup creates an empty entry, and the made popup is stored through this reference.
  // If Make throws, the entry stays empty and the next opening tries again.
  if (!popup) popup = Make(name, hides);
  popup->node().SetAsLastSibling();
  Push(*popup);
  return *popup;
}

BasePopup& PopupManager::OpenGameScreen() {
  // The 2D and the 3D screen are found under the same name; the casts in the callers throw
  // std::bad_cast if the scene holds the other one.
  BasePopup& screen = *Ref(Ref(m_uiParent->FindChild("WorkBook"))->Get<BasePopup>());
  Push(screen);
  return screen;
}

BasePopup& PopupManager::Make(const std::string& name, Hides3D hides) {
  const Template* recipe = PrefabLoader::Load(name);
  if (!recipe) throw std::invalid_argument("no popup template is called " + name);

  // It stays inactive until its Open, so its hooks find it on the stack and with its canvas.
  Node& copy = m_uiParent->AddChild(name);
  copy.SetActive(false);
  copy.anchor_min = Vec2(0);
  copy.anchor_max = Vec2(1);
  recipe->build(copy);
  BasePopup& popup = *Ref(copy.Get<BasePopup>());
  if (hides == Hides3D::No) return popup;

  // Added once, as the popup is made once. If the win popup opens and then the rating one, the
  // list holds two and true is sent twice; the first closing leaves one and sends nothing, and the
  // second sends false.
  popup.OnOpen.Add(this, [this, &popup] {
    hiding_popups_.push_back(&popup);
    OnSceneHidden(true);
  });
  popup.OnClose.Add(this, [this, &popup] {
    std::erase(hiding_popups_, &popup);
    if (hiding_popups_.empty()) OnSceneHidden(false);
  });
  return popup;
}

void PopupManager::Push(BasePopup& popup) {
  m_openedPopups.emplace_back(popup);
  popup.InitCanvas(*m_canvas, true);
  popup.Open();
}

void PopupManager::Forget(const BasePopup& popup) {
  // MainMenu closes its tabs through CloseMe although they were never pushed, so finding no entry
  // is normal.
  const auto entry = std::ranges::find(m_openedPopups, &popup, &Ref<BasePopup>::get);
  if (entry != m_openedPopups.end()) m_openedPopups.erase(entry);
}

}  // namespace lumora
