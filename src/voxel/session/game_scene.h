#pragma once

#include "voxel/session/game_navigation_args.h"
#include "voxel/view/cube_renderer.h"
#include "voxel/view/orbit_camera.h"

namespace lumora {

// The controller of the 3D scene: builds the picture's cubes, aims the cameras and opens the
// screen.
class GameScene : public BaseScene {
 public:
  // None outside the 3D scene.
  static GameScene* Instance() { return World::Get().Find<GameScene>(); }

  lumora::SceneType SceneType() const override { return SceneType::Game; }
  void BackButtonActions() override;
  void OnNavigatedTo(std::shared_ptr<NavigationArgs> args) override;

  // The win popup is open.
  bool isComplete = false;

  // What popups hide. It owns no routine.
  Ref<Node> root;
  Ref<OrbitCamera> mainCamera;
  Ref<CubeRenderer> numbered_cubes;
  Ref<Camera> saveCamera;
  Ref<CubeRenderer> plain_cubes;
  Ref<Node> m_videoWaiter;

 private:
  Routine Initialize(std::shared_ptr<GameNavigationArgs> args);
  Routine WaitForStart(ImageInfo picture);
  // Gives the palette, or nothing when the model has no cubes to colour.
  std::optional<std::vector<Color>> LoadPicture(const GameNavigationArgs& args);
  void AimCameras(float model_diagonal);
};

}  // namespace lumora
