#pragma once

#include "coloring2d/screen/game_screen.h"

namespace lumora {

// The screen of scene "3D_GamePlay". Every way out of it saves the work first.
class NewWorkbook3D : public GameScreen {
 public:
  // Builds the palette bar, which brings the saved work back.
  void Init(const std::vector<Color>& colors);

  // The back key: leaves the picture.
  bool Close() override;
  void BackButtonClick() override;
  // Shows the work in the win popup, finished or not.
  void OkButtonClick() override;
  void ShareButtonClick();

 private:
  void OnEnable() override;

  void Exit();
  Routine OfferAdBreaks();
};

}  // namespace lumora
