#pragma once

#include <span>
#include <string_view>

#include "app/singleton.h"
#include "screens/framework/base_popup.h"
#include "screens/widgets/popup.h"

namespace lumora {

class GetNameScript;
class CreationPopup;
class MainMenu;
class PopupWin;
class PopupAdsBreak;
class PopupNoInternet;
class PopupRate;
class NewWorkbook;
class NewWorkbook3D;
class PopupClaimEvent;
class PopupShowEventGame;
class TutorialPopup;

// Opens a scene's screens and popups, keeps their stack, and closes the top one on the back key.
class PopupManager : public Singleton<PopupManager> {
 public:
  MainMenu& OpenMainMenu();
  PopupRate& OpenPopupRate();
  PopupNoInternet& OpenPopupNoInternet();
  PopupAdsBreak& OpenPopupAdsBreak();
  NewWorkbook& OpenWorkbook();
  NewWorkbook3D& OpenWorkbook3D();
  GetNameScript& OpenDailyPopup();
  CreationPopup& OpenCreationPopup();
  TutorialPopup& OpenTutorial();
  TutorialPopup& OpenTutorial3D();
  PopupWin& OpenPopupWin();
  PopupShowEventGame& OpenPopupShowEventGame();
  PopupClaimEvent& OpenPopupClaimEventGame();

  // The popup leaves the stack only when its Close answers true.
  void CloseMe(BasePopup& popup);
  void CloseMe(BasePopup& popup, BasePopup::PopupOpenStyle style);
  int OpenedPopupsCount() const { return int(m_openedPopups.size()); }
  // The top of the stack, or none.
  BasePopup* Top() const { return m_openedPopups.empty() ? nullptr : m_openedPopups.back().get(); }

  // The name of every template that it opens, each of which the scenes' PopupTemplates() must
  // give.
  static std::span<const std::string_view> Templates();

  // Drops a line of text in front of the scene's screens for a few seconds, in the message panel
  // of its canvas.
  void ShowMessage(const std::string& text);

  // True when a popup that hides the 3D scene has opened, false when the last of them has closed.
  Event<bool> OnSceneHidden;

  Ref<Node> m_uiParent;
  Ref<Canvas> m_canvas;
  // The scene's main menu, once it was opened.
  Ref<MainMenu> m_mainMenu;

 protected:
  enum class Hides3D { No, Yes };

  // Makes the popup from its template the first time, then opens it in front of all others. The
  // template must be among Templates(), or this does not compile.
  template <class T, const std::string_view& kName = T::kTemplate>
  T& OpenFromTemplate(Hides3D hides);

 private:
  void OnEnable() override;

  BasePopup& OpenTemplate(const std::string& name, Hides3D hides);
  // The game screen that lies in the scene.
  BasePopup& OpenGameScreen();
  BasePopup& Make(const std::string& name, Hides3D hides);
  void Push(BasePopup& popup);
  void Forget(const BasePopup& popup);

  // The top is the last.
  std::vector<Ref<BasePopup>> m_openedPopups;
  std::map<std::string, Ref<BasePopup>> made_popups_;
  std::vector<const BasePopup*> hiding_popups_;
};

}  // namespace lumora
