/*
 * Keeps the books of a 3D session and raises its events. Initilized takes over the cubes and
 * counts, UpdateColors later brings back saved progress, and OnCubeColored books what the player
 * adds. The counts in _vox fall to what is left of each number, while colorsCounter rises towards
 * the whole; both move together in Count.
 */
#include "voxel/session/game_controller.h"

#include "data/preferences/game_data.h"
#include "voxel/session/progress_manager.h"

namespace lumora {
namespace {

constexpr Color kBlueHighlight{0.25f, 0.6f, 0.9f, 1};
constexpr Color kPinkHighlight{0.95f, 0.48f, 0.65f, 1};

}  // namespace

void GameController::Initilized(std::shared_ptr<CashImage3D> vox, std::vector<Color> colorPallete,
                                std::unique_ptr<VoxCubes> cubes) {
  _vox = std::move(vox);
  // Copied before Count lowers the originals, so the totals stay known.
  cubes_of_number_ = _vox->colorCount;
  _colors = std::move(colorPallete);
  _voxCubeItems = std::move(cubes);
}

void GameController::UpdateColors() {
  ProgressManager& saver = ProgressManager::Instance();
  // Restored before the autosave starts, so that no autosave can hold the progress from before it.
  if (saver.SavedWork()) Restore(saver.SavedWork()->Progress);
  saver.StartSaveProcess();
  for (int number = 1; number <= int(_colors.size()); ++number) {
    // The check is also what reports the count, so it runs for every number.
    if (!CheckColorLeft(number)) OnColorComplete(_colors[number - 1]);
  }
  CheckComplete();
}

std::vector<bool> GameController::Progress() const {
  std::vector<bool> flags;
  for (const VoxCubeItem& cube : _voxCubeItems->items()) flags.push_back(cube.isColored);
  return flags;
}

bool GameController::SelectColor(int number) {
  SetCurrentIndexCollorPallete(number);
  return CheckColorLeft(number);
}

void GameController::SetCurrentIndexCollorPallete(int index) {
  Loader3D::CurrentIndex() = index;
  _voxCubeItems->highlighted_number = GameData::BulbMode ? index : 0;
  _voxCubeItems->highlight_color = GameData::ColorHightLight == 2 ? kPinkHighlight : kBlueHighlight;
}

bool GameController::CheckColorLeft(int colorIndex) {
  const int left = _vox->colorCount.at(colorIndex);
  OnCountLeft(_colors[colorIndex - 1], left);
  return left > 0;
}

void GameController::OnCubeColored(int colorIndex) {
  // The count falls before it is checked: with one cube left it becomes 0, and the colour is
  // reported complete.
  Count(colorIndex);
  const bool are_some_left = CheckColorLeft(colorIndex);
  OnPaintedPixel(_colors[colorIndex - 1]);
  if (!are_some_left) OnColorComplete(_colors[colorIndex - 1]);
  CheckComplete();
}

void GameController::ChangeCamDepthPosition(float z) {
  if (_voxCubeItems) _voxCubeItems->depth_fade = z;
}

void GameController::Restore(const std::vector<bool>& progress) {
  // The flags follow the order of the items. Cubes are coloured directly, without OnPaintedPixel,
  // and those beyond the last flag stay open.
  for (size_t index = 0; index < progress.size(); ++index) {
    if (!progress[index]) continue;
    Count(_voxCubeItems->items().at(index).ColorIndex);
    _voxCubeItems->SetSuccessColorCube(index);
  }
}

void GameController::Count(int colorIndex) {
  --_vox->colorCount.at(colorIndex);
  ++colorsCounter;
}

void GameController::CheckComplete() {
  if (colorsCounter != CellsToColor()) return;
  ProgressManager::Instance().SetComplete();
  OnComplete();
}

}  // namespace lumora
