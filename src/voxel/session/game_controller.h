#pragma once

#include "app/singleton.h"
#include "coloring2d/palette/palette_source.h"
#include "data/records/cash_image_3d.h"
#include "voxel/model/loader_3d.h"

namespace lumora {

// The hub of a 3D session: the cubes, their colours and counts, and the events about them.
class GameController : public Singleton<GameController>, public PaletteSource {
 public:
  // `vox` holds the model's counts.
  void Initilized(std::shared_ptr<CashImage3D> vox, std::vector<Color> colorPallete,
                  std::unique_ptr<VoxCubes> cubes);

  // None until the picture is loaded.
  VoxCubes* Cubes() const { return _voxCubeItems.get(); }
  int CellsToColor() const override { return int(_vox->CubesCount()); }
  int CellsColored() const override { return colorsCounter; }
  // Whether each cube is coloured.
  std::vector<bool> Progress() const;

  // Books a cube that the player has coloured.
  void OnCubeColored(int colorIndex);
  void ChangeCamDepthPosition(float z);

  Event<Color> OnColorComplete;
  Event<> OnComplete;

 private:
  int CellsOfColor(int number) const override { return cubes_of_number_.at(number); }
  bool SelectColor(int number) override;
  void OnPaletteReady() override { UpdateColors(); }

  // Restores the saved progress, reports every count and starts the autosave.
  void UpdateColors();
  void SetCurrentIndexCollorPallete(int index);
  // Reports the count of that number, and tells whether cubes of it are left.
  bool CheckColorLeft(int colorIndex);
  void Restore(const std::vector<bool>& progress);
  void Count(int colorIndex);
  void CheckComplete();

  std::shared_ptr<CashImage3D> _vox;
  std::unique_ptr<VoxCubes> _voxCubeItems;
  std::vector<Color> _colors;
  // Coloured or not.
  std::map<int, int> cubes_of_number_;
  int colorsCounter = 0;
};

}  // namespace lumora
