#pragma once

#include "app/singleton.h"
#include "data/records/cash_image_3d.h"
#include "voxel/model/loader_3d.h"

namespace lumora {

// The hub of a 3D session: the cubes, their colours and counts, and the events about them.
class GameController : public Singleton<GameController> {
 public:
  // `vox` holds the model's counts.
  void Initilized(std::shared_ptr<CashImage3D> vox, std::vector<Color> colorPallete,
                  std::unique_ptr<VoxCubes> cubes);
  // Restores the saved progress, reports every count and starts the autosave.
  void UpdateColors();

  // None until the picture is loaded.
  VoxCubes* Cubes() const { return _voxCubeItems.get(); }
  int ColoredCount() const { return colorsCounter; }
  int CubesCount() const { return int(_vox->CubesCount()); }
  // Whether each cube is coloured.
  std::vector<bool> Progress() const;

  void SetCurrentIndexCollorPallete(int index);
  // Reports the count of that number, and tells whether cubes of it are left.
  bool CheckColorLeft(int colorIndex);
  // Books a cube that the player has coloured.
  void OnCubeColored(int colorIndex);
  void ChangeCamDepthPosition(float z);

  Event<Color, int> OnCountLeft;
  Event<Color> OnPaintedPixel;
  Event<Color> OnColorComplete;
  Event<> OnComplete;

 private:
  void Restore(const std::vector<bool>& progress);
  void Count(int colorIndex);
  void CheckComplete();

  std::shared_ptr<CashImage3D> _vox;
  std::unique_ptr<VoxCubes> _voxCubeItems;
  std::vector<Color> _colors;
  int colorsCounter = 0;
};

}  // namespace lumora
