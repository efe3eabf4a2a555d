#pragma once

#include "coloring2d/palette/colors_panel.h"
#include "screens/framework/base_popup.h"

namespace lumora {

// What the 2D and the 3D game screen share. Neither ever closes: they go with their scene.
class GameScreen : public BasePopup {
 public:
  GameScreen() { m_openStyle = PopupOpenStyle::None; }

  bool EnableBanner() const override { return true; }
  std::string PopupName() const override { return "gameScreen"; }
  // Enables the screen and slides its bars in.
  void Open() override;

  virtual void BackButtonClick() = 0;
  // Saves the finished picture and celebrates it.
  virtual void OkButtonClick() = 0;

  // The panels hang from its top and its bottom edge.
  Ref<Node> m_content;
  std::vector<Ref<Node>> m_topPanels, m_bottomPanels;
  Ref<ColorsPanel> m_colorsPanel;
  // Keeps fingers off until the bars come in.
  Ref<Node> m_blockPlane;
  // Shown for a complete picture only.
  Ref<Node> ok_button;

 protected:
  // For a complete picture: runs OkButtonClick as soon as no finger is on the screen and no gift is
  // left to claim.
  void FinishWhenFingersLift();

  // The game time at which the screen was shown.
  float m_timePlay = 0;

 private:
  Routine Reveal();
  Routine WaitForFingers();
};

}  // namespace lumora
