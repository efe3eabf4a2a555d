/*
 * Assembles the 2D colouring scene and connects its parts. The session manager comes first, then
 * the camera with its controller, the picture, and the screen with its bars. Each later part is
 * handed to those that need it: the picture and the session get the controller, and the controller
 * gets the spaces between the bars. The covers and the star rating come last, as they lie over the
 * screen or need its overlay.
 */
#include "scenes/game2d/game2d_scene.h"

#include "coloring2d/palette/bulb_button.h"
#include "coloring2d/screen/input_receiver.h"
#include "coloring2d/screen/new_workbook.h"
#include "coloring2d/session/new_workbook_manager.h"
#include "engine/render/particle_system.h"
#include "engine/ui/sprites.h"
#include "scenes/daily/star_rating.h"
#include "scenes/game/game_bars.h"
#include "scenes/kit/pieces.h"
#include "scenes/prompts/loading_cover.h"
#include "scenes/rewards/game_rewards.h"

namespace lumora {
namespace {

constexpr Color kCellFrame = Color::Hex(0x8F89A8).WithAlpha(0.45f);

// A quad over the whole picture; the lower its depth, the further in front it lies.
Node& Layer(Node& content, std::string name, float depth) {
  Node& layer = content.AddChild(std::move(name));
  layer.size_delta = {2, 2};
  layer.position.z = depth;
  return layer;
}

MaterialPtr Highlight(Color tint) {
  const MaterialPtr material = Material::Make("Custom/HighlightShader");
  material->SetColor("_Tint", tint);
  return material;
}

ParticleStyle Glitter() {
  return {.per_second = 45,
          .loops = true,
          .lifetime = {0.6f, 1.3f},
          .size = {0.05f, 0.11f},
          .spin = {-25, 25},
          .twinkles = true,
          .colors = {kWhite, kWhite, Color::Hex(0xFFF3C4)},
          .texture = Sprites::Sparkle()};
}

NumberColoring& BuildPicture(Node& scene, Camera& camera) {
  auto& picture = scene.AddChild("Picture").Add<NumberColoring>();
  Node& content = picture.node().AddChild("content");
  // Hidden from the start, and the layers with it, as they are its children.
  content.SetActive(false);
  picture.m_content = content;
  picture.m_mainCamera = camera;

  picture.m_grayRenderer = Layer(content, "gray_texture", 0).Add<RawImage>();
  picture.m_grayRenderer->material = Material::Make("Custom/GrayShader");
  // The rearmost layer has nothing of the picture behind it to blend with.
  picture.m_grayRenderer->material->blends = false;

  picture.m_highlightedGridRenderer = Layer(content, "highlighted_grid", -0.25f).Add<RawImage>();
  // Two materials for one renderer, kept by the picture; neither is put on the renderer here.
  picture.material_HightlightBlue = Highlight(theme::kBlueHighlight);
  picture.material_HightlightPink = Highlight(theme::kPinkHighlight);

  auto& numbers = Layer(content, "numbers_content", -0.5f).Add<CellNumbers>();
  numbers.camera = camera;
  numbers.color = theme::kText;
  numbers.material = Material::Make("Custom/CellNumbersShader");
  numbers.material->SetColor("_BorderColor", kCellFrame);
  picture.m_numbersContent = numbers;

  picture.m_resRenderer = Layer(content, "res_texture", -1).Add<RawImage>();
  // The field takes the node, not the particle system, so the glitter is handled as a whole
  // object.
  picture.GO_ParticleGlitter = Layer(content, "glitter", -2).Add<ParticleSystem>(Glitter()).node();
  return picture;
}

void BuildBulb(Ui overlay, Node& highlight) {
  auto& bulb = overlay.Add<BulbButton>();
  const Ui button = overlay.RoundButton("lightbulb", HANDLER(bulb, Click), Color::Hex(0xF5A300));
  Floating(button).Named("BulbButton").At(Anchor::TopRight, 74, 72);
  bulb.m_highlightedGrid = highlight;
  // Looked up before the second icon is added, so that the name can only mean the first. Both
  // icons lie in the same place on the button.
  bulb.m_enableSprite = button.Child("Icon");
  bulb.m_disableSprite = button.Icon("lightbulb_outline", 60, theme::kQuietText);
}

}  // namespace

void BuildGame2DScene(Node& scene) {
  auto& session = scene.AddChild("NewWorkbookManager").Add<NewWorkbookManager>();
  session.m_coloringVideo = scene.AddChild("ColoringVideo").Add<ColoringVideo>();

  auto& camera = scene.AddChild("Main Camera").Add<Camera>();
  camera.background = kWhite;
  auto& controller = camera.node().Add<CameraController>();
  controller.m_camera = camera;
  controller.margin = 24;
  controller.corner_size = 140;
  session.m_cameraController = controller;

  NumberColoring& picture = BuildPicture(scene, camera);
  picture.m_cameraController = controller;
  session.m_numberColoring = picture;

  const Ui root = ScreenRoot(scene);
  // Added before the WorkBook box, so the opened screen lies in front of this spinner.
  session.spinner = Spinner(root, 110);
  auto& screen = root.Box("WorkBook").Add<NewWorkbook>();
  const GameBars bars = BuildGameBars(
      screen, camera, {.has_tool_row = true, .open_shop = HANDLER(screen, OpenPopupShop)});
  bars.work_area.Add<InputReceiver>();
  // The first space stands still while the bars move; the second moves with them. Swapping the two
  // would tie the camera's space to the bars' motion.
  controller.m_cameraSpace = bars.picture_space;
  controller.uncovered_space = bars.overlay;
  // Needs the grid renderer that BuildPicture has set, so it cannot come before it.
  BuildBulb(bars.overlay, picture.m_highlightedGridRenderer->node());
  BuildGameRewards(screen, bars);
  // Session and screen share one cover. It is added to the root after the WorkBook box and so lies
  // over the bars.
  session.m_videoWaiter = screen.m_videoWaiter = BuildPremiumCover(root);
  session.loading_cover = BuildLoadingCover(scene);
  BuildStarRating(scene, bars.overlay);
}

}  // namespace lumora
