#include "scenes/game3d/game3d_scene.h"

#include "scenes/kit/pieces.h"
#include "voxel/input/touch_manager.h"
#include "voxel/session/game_controller.h"
#include "voxel/session/game_scene.h"
#include "voxel/session/progress_manager.h"

namespace lumora {
namespace {

constexpr int kSnapshotLayer = 1;

// A shade deeper than the page, so that white cubes stand out.
constexpr Color kBackdrop = Lerp(theme::kPage, theme::kLine, 0.6f);

CubeRenderer& CubesFor(Camera& camera, Node& node, int layer) {
  node.layer = layer;
  camera.culling_mask = LayerMask(layer);
  auto& cubes = node.Add<CubeRenderer>();
  cubes.camera = camera;
  return cubes;
}

void BuildBackdrop(Node& scene) {
  auto& camera = scene.AddChild("Backdrop").Add<Camera>();
  camera.background = kBackdrop;
  camera.culling_mask = 0;
  camera.order = -1;
}

void BuildModelView(Node& scene, GameScene& controller) {
  Node& root = scene.AddChild("SceneRoot");
  Node& main_camera = root.AddChild("Main Camera");
  auto& camera = main_camera.Add<Camera>();
  controller.root = root;
  controller.mainCamera = main_camera.Add<OrbitCamera>();
  controller.numbered_cubes = CubesFor(camera, root.AddChild("3DVox"), 0);
  controller.node().Add<TouchManager>().cam = camera;
}

void BuildSaving(Node& scene, GameScene& controller) {
  auto& camera = scene.AddChild("SaveCamera").Add<Camera>();
  camera.background = theme::kCard;
  // It draws only when a snapshot is taken.
  camera.SetEnabled(false);
  controller.saveCamera = camera;
  controller.plain_cubes = CubesFor(camera, scene.AddChild("SaveCubes"), kSnapshotLayer);

  auto& saver = controller.node().Add<ProgressManager>();
  saver.camShot = camera.node().Add<CamShot>();
  saver.camShot->cam = camera;
  saver.scene_root = controller.root;
}

}  // namespace

void BuildGame3DScene(Node& scene) {
  auto& controller = scene.AddChild("GameScene").Add<GameScene>();
  controller.node().Add<GameController>();
  BuildBackdrop(scene);
  BuildModelView(scene, controller);
  BuildSaving(scene, controller);

  const Ui screens = ScreenRoot(scene);
  controller.mainCamera->work_area = screens.Box().Down(180, 400);
  controller.m_videoWaiter = screens.Box("VideoWaiter").Hidden();
}

}  // namespace lumora
