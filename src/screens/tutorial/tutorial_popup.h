#pragma once

#include "screens/framework/base_popup.h"

namespace lumora {

// How to play, on three pages. It stays on the page that the player reached.
class TutorialPopup : public BasePopup {
 public:
  std::string PopupName() const override { return "tutorialPopup"; }
  // The 2D one and the 3D one.
  static constexpr std::string_view kTemplate = "PopupTutorial", kTemplate3D = "PopupTutorial3D";

  void Continue_1() { TurnTo(1); }
  void Continue_2() { TurnTo(2); }
  void StartButtonClick() { CloseButtonClick(); }
  void CloseButtonClick();

  std::vector<Ref<Node>> listGO_Tutorial;

 private:
  void OnStart() override;
  void TurnTo(size_t page);

  // Where the template has each page.
  std::vector<Vec2> listVectorOld;
};

}  // namespace lumora
