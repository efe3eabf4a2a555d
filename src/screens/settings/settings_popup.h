#pragma once

#include "screens/framework/base_popup.h"
#include "screens/settings/switcher.h"

namespace lumora {

// The settings panel of the menu and of the map. Every choice is stored at once.
class SettingsPopup : public BasePopup {
 public:
  std::string PopupName() const override { return "mainMenu_Setting"; }

  void SoundButtonClick();
  void VibrationButtonClick();
  void ColorAutoClick();
  void HighlightCellsClick();

  void ExtendSelectColor();
  void SelectedColorBlue();
  void SelectedColorPink();

  void TutorialButtonClick();
  void Tutorial3DButtonClick();
  void TermsButtonClick();
  void PrivacyButtonClick();
  void MoreAppsButtonClick();

  // The first slides the panel out; the second hides it where it stands.
  void CloseButtonClick();
  void HideSetting();

  // The machine has nothing that shows that page.
  Event<> OnTermsCannotOpen, OnPrivacyCannotOpen, OnMoreAppsCannotOpen;

  Ref<Switcher> m_vibrationSwitcher, m_soundsSwitcher, m_ColorSwitcher, m_highlightSwitcher;
  // The choice of highlight colour, collapsed and expanded.
  Ref<Node> SelectColor, SelectColorExtend;
  Ref<Graphic> imgHightLightSelected, imgSelectBlueHightLight, imgSelectPinkHightLight;

 private:
  void OnCreate() override;
  // The map shows the panel by activating it, so that must not move it.
  void OnEnable() override {}
  void OnStart() override { UpdateHightLight(); }

  void OpenPage(const std::string& url, Event<>& cannot_open);
  void ChooseHighlight(int color);
  void CurtailSelectColor();
  void UpdateHightLight();
};

}  // namespace lumora
