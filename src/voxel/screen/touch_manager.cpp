#include "voxel/screen/touch_manager.h"

#include "screens/daily/daily_game.h"
#include "voxel/session/game_controller.h"

namespace lumora {

std::optional<size_t> TouchManager::CubeAt(Vec2 touchPos) const {
  const VoxCubes* cubes = GameController::Instance().Cubes();
  // A stroke may run on under the bars, and a popup may have hidden the model.
  if (!cubes || !cam->IsRunning() || !cam->PixelRect().Contains(touchPos)) return std::nullopt;
  return cubes->Pick(cam->ScreenRay(touchPos));
}

void TouchManager::CheckCube(Vec2 touchPos, bool isVibro) const {
  const std::optional<size_t> hit = CubeAt(touchPos);
  if (!hit) return;
  GameController& hub = GameController::Instance();
  const int selected = Loader3D::CurrentIndex();
  const TouchResult result = hub.Cubes()->TochCubeItem(*hit, selected);
  if (result == TouchResult::Colored) hub.OnCubeColored(selected);
  if (result == TouchResult::WrongNumber && isVibro) DailyGame::IncresetError();
}

}  // namespace lumora
