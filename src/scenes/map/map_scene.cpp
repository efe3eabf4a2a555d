/*
 * Puts the map together: the island in the world, a camera over it, and the screens on top with
 * their bar, panels and loading cover. One PopupMapEvent is made first and passed through the
 * builders, which fill in its links. The island comes before the camera, because the camera is
 * given its ground.
 */
#include "scenes/map/map_scene.h"

#include "rewards/map/input_select_item_map.h"
#include "scenes/kit/pieces.h"
#include "scenes/map/event_art.h"
#include "scenes/map/event_screens.h"
#include "scenes/map/island.h"
#include "scenes/map/island_layout.h"
#include "scenes/popups/settings_panel.h"
#include "scenes/prompts/loading_cover.h"

namespace lumora {
namespace {

CameraMapEvent& BuildCamera(Node& scene, RawImage& ground) {
  // The start is (0.45, 6.05), a little south of the gift, with z = -10 to stay in front of the
  // island's depths.
  Node& node = scene.AddChild("Camera");
  // It stays here when there is no picture left to go to.
  node.position = Vec3(island::kGiftPlace - Vec2(0, 0.8f), -10);
  auto& camera = node.Add<CameraMapEvent>();
  camera.cam = node.Add<Camera>();
  camera.minCamSize = 2;
  camera.maxCamSize = 7;
  camera.BG_Renderer = ground;
  return camera;
}

void BuildStepDisplay(Ui bar, PopupMapEvent& map) {
  const Ui steps = bar.Pill(theme::kCard).Shadowed().Size(680, 124).Blocking();
  map.GO_Step = steps;
  // The margin of 136 on the right keeps the title, the count and the bar clear of the gift emoji
  // placed there.
  const Ui inside = steps.Box().Across(52, 136);
  inside.Label(kEventTitle).Top(56, 14).Left(360).Aligned(Align::Left);
  const Ui count = inside.Label("", theme::kLabel, theme::kAction).Top(56, 14).Right(120);
  map.txtStepEvent = count.Aligned(Align::Right).Get<Text>();
  map.sliderStepEvent = inside.ProgressBar(1).Bottom(22, 24).Get<Slider>();
  steps.Emoji("🎁", 80).At(Anchor::Right, 74, 2);
}

void BuildTopBar(Ui screens, PopupMapEvent& map) {
  const Ui bar = screens.Box("TopBar").Top(theme::kTopBarHeight);
  bar.RoundButton("arrow_back", HANDLER(map, Back)).At(Anchor::Left, 94);
  BuildStepDisplay(bar, map);
  bar.RoundButton("settings", HANDLER(map, OpenPopupSetting), theme::kQuietText)
      .At(Anchor::Right, 94);
}

}  // namespace

void BuildMapScene(Node& scene) {
  auto& map = scene.AddChild("PopupMapEvent").Add<PopupMapEvent>();
  CameraMapEvent& camera = BuildCamera(scene, BuildIsland(scene, map));

  const Ui screens = ScreenRoot(scene);
  auto& input = screens.Box("Map").Add<InputSelectItemMap>();
  input.camera = camera;
  // The same constant marks the buttons of the stops and the gift, so the input and the island
  // stay in agreement.
  input.layerItem = LayerMask(kIslandButtonLayer);

  BuildTopBar(screens, map);
  map.PopupSetting = BuildSettingsPanel(screens, SettingsExit::Hides).node();
  // This panel arrives hidden, with its animator already linked.
  map.PopupClaimBooster = BuildFinalGiftPanel(screens);
  map.GO_ObjectBlock = screens.Box("BlockPlane").Blocking();
  map.PopupLoadingImage = BuildLoadingCover(scene).node();
}

}  // namespace lumora
