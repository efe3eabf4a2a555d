/*
 * Assembles the 3D colouring scene around a GameScene controller and three cameras: one for the
 * backdrop, one for the model, and one for snapshots. The model and its plain copy are on separate
 * layers, so each camera draws its own cubes. The build order matters: BuildModelView sets the
 * root that BuildSaving passes on and the orbit camera that BuildScreen needs. The 2D game's bars
 * are reused, with other buttons on the overlay.
 */
#include "scenes/game3d/game3d_scene.h"

#include "scenes/daily/star_rating.h"
#include "scenes/game/game_bars.h"
#include "scenes/kit/pieces.h"
#include "voxel/screen/input_receiver_3d.h"
#include "voxel/screen/new_workbook_3d.h"
#include "voxel/screen/touch_manager.h"
#include "voxel/session/game_controller.h"
#include "voxel/session/game_scene.h"
#include "voxel/session/progress_manager.h"

namespace lumora {
namespace {

constexpr int kSnapshotLayer = 1;

// A shade deeper than the page, so that white cubes stand out.
constexpr Color kBackdrop = Lerp(theme::kPage, theme::kLine, 0.6f);

// Ties a camera to one layer and puts the cubes on it. The model is on layer 0 and the snapshot's
// cubes on 1, so the plain cubes never show up in the game, nor the numbered ones in a snapshot.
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
  // With an empty mask it draws no objects, just its background colour. Its order of -1 places
  // that behind the model's camera.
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
  // Copies the controller's root, so BuildModelView must have run before this.
  saver.scene_root = controller.root;
}

// Gives the overlay over the model.
Ui BuildScreen(Ui screens, OrbitCamera& orbit) {
  auto& screen = screens.Box("WorkBook").Add<NewWorkbook3D>();
  // With the default options there is no tool row, and the gem counter shows the balance without
  // opening a shop.
  const GameBars bars = BuildGameBars(screen, orbit.camera());
  bars.work_area.Add<InputReceiver3D>(orbit);
  // The space that stays still is used, so the bars' motion does not shift the model.
  orbit.work_area = bars.picture_space;
  bars.overlay.RoundButton("share", HANDLER(screen, ShareButtonClick), theme::kAction)
      .At(Anchor::TopRight, 206, 72);
  bars.overlay.RoundButton("check", HANDLER(screen, OkButtonClick), theme::kDone)
      .At(Anchor::TopRight, 74, 72);
  return bars.overlay;
}

}  // namespace

void BuildGame3DScene(Node& scene) {
  auto& controller = scene.AddChild("GameScene").Add<GameScene>();
  controller.node().Add<GameController>();
  BuildBackdrop(scene);
  BuildModelView(scene, controller);
  BuildSaving(scene, controller);

  const Ui screens = ScreenRoot(scene);
  const Ui overlay = BuildScreen(screens, *controller.mainCamera);
  // Added after the WorkBook box under the same root, so it covers the bars and their buttons.
  controller.m_videoWaiter = BuildPremiumCover(screens);
  BuildStarRating(scene, overlay);
}

}  // namespace lumora
