/*
 * Fills one scene node with the game manager, the loading screen and the managers for data, sound,
 * ads and the connection. The game manager comes first, because the export stage, the filters and
 * the loading screen store their parts in it. The loading bar drives a heart of cells through
 * value listeners, so whatever moves the slider also paints the heart. The templates for popups
 * and pools follow, and a debug overlay if the build settings ask for it.
 */
#include "scenes/launch/launch_scene.h"

#include "ads/ads_manager.h"
#include "ads/services/firebase_remote_config_manager.h"
#include "ads/services/gdpr_manager.h"
#include "ads/services/push_notification.h"
#include "app/game_manager.h"
#include "app/lifetime_markers.h"
#include "app/pools/object_pooling_manager.h"
#include "app/services/debug_controller.h"
#include "app/sound/sound_manager.h"
#include "app/sound/vibration_manager.h"
#include "data/content/data_manager.h"
#include "data/puzzle/level_progress_control.h"
#include "data/server/internet_connection.h"
#include "engine/core/resources.h"
#include "platform/build_settings.h"
#include "platform/service.h"
#include "scenes/categories.h"
#include "scenes/kit/ui.h"
#include "scenes/launch/action_sheet_look.h"
#include "scenes/launch/export_stage.h"
#include "scenes/launch/filters.h"
#include "scenes/scenes.h"
#include "screens/framework/prefab_loader.h"
#include "screens/prompts/app_rating.h"

namespace lumora {
namespace {

// A heart of cells that is coloured in, bottom row first, as the bar fills.
void BuildEmblem(Ui parent, Slider& bar) {
  // A dot is a gap and a digit is a cell, whose colour in kPalette has the digit less one as its
  // index: '3' takes kAlert. There are 27 digits, which kCellCount has to match.
  constexpr std::string_view kRows[] = {".11.11.", "1211111", "1111113",
                                        ".11113.", "..113..", "...3..."};
  constexpr Color kPalette[] = {theme::kAction, theme::kReward, theme::kAlert};
  constexpr float kCell = 68, kCellCount = 27;

  float due = 0;
  for (int row = int(std::size(kRows)) - 1; row >= 0; --row) {
    for (int column = 0; column < int(kRows[row].size()); ++column) {
      const char number = kRows[row][column];
      if (number == '.') continue;
      const Ui cell = parent.Panel(theme::kLine, 12).Size(kCell - 6, kCell - 6);
      // Column 3 and row 2.5 are the middle of the 7 by 6 grid, so the cell at column 0 of row 0
      // lies at (-204, 170).
      cell.At(Anchor::Center, float(column - 3) * kCell, (2.5f - float(row)) * kCell);
      cell.Label({number}, 32, theme::kQuietText);
      Node& paint = cell.Panel(kPalette[number - '1'], 12).Hidden().node();
      // The threshold rises by 80 / 27, about 2.96, per cell, so the heart is complete near 80,
      // before the bar made for 100 is full. With an integer count the fraction would be lost.
      due += 80 / kCellCount;
      // The test runs at every change, so a falling value takes the colour away again. `due` is
      // copied because the loop goes on raising it.
      bar.OnValueChanged.Add(&paint, [&paint, due](float value) { paint.SetActive(value >= due); });
    }
  }
}

void BuildLoadingScreen(Node& scene, GameManager& game) {
  const Ui canvas = scene.AddChild("Canvas");
  canvas.Add<Canvas>();
  const Ui page = canvas.Panel(theme::kPage);
  page.Label("Lumora", 150, theme::kAction).Size(900, 200).At(Anchor::Center, 0, -40);
  page.Label("Colour by number", theme::kHeading, theme::kQuietText)
      .Size(900, 70)
      .At(Anchor::Center, 0, -170);

  // The slider must be stored before BuildEmblem runs, which takes it by reference and adds a
  // listener per cell.
  game.loadingSlider = page.ProgressBar(100).Size(640, 28).Bottom(28, 300).Get<Slider>();
  game.txtLoading = page.Label("", theme::kCaption, theme::kQuietText).Bottom(60, 215).Get<Text>();
  BuildEmblem(page.Box().At(Anchor::Center, 0, 310), *game.loadingSlider);
}

void BuildDebugOverlay(Node& scene) {
  const Ui canvas = scene.AddChild("DebugController");
  canvas.Add<DontDestroyOnLoad>();
  canvas.Add<Canvas>(/*order=*/100);
  auto& debug = canvas.Add<DebugController>();
  debug.EnableDebugTexts = true;
  const Ui label = canvas.Label("", theme::kCaption, theme::kAlert).Size(240, 50).Top(50);
  debug.m_label = label.OnClick(HANDLER(debug, ClickDebugTexts)).Get<Text>();
}

}  // namespace

void BuildLaunchScene(Node& scene) {
  auto& game = scene.AddChild("GameManager").Add<GameManager>();
  // If the file cannot be read, the text is empty and the build goes on.
  game.localization = AsText(Resources::Read("localization.xml").value_or(Bytes()));
  game.m_freeImageSaver = BuildExportStage(game.node());
  game.m_filterManager = game.node().Add<FilterManager>();
  game.m_filterManager->m_filters = FilterOverlays();
  BuildLoadingScreen(scene, game);

  Node& managers = scene.AddChild("Managers");
  managers.Add<OnlyObject>();

  auto& connector = managers.Add<ServerConnector>();
  connector.listCategoriesConfig = Categories();
  managers.Add<DataManager>().m_serverConnector = connector;

  auto& sound = managers.Add<SoundManager>();
  sound.musicSource = {.loop = true, .volume = 0.5f};
  managers.Add<VibrationManager>();

  managers.Add<CheckInternetConnection>();
  managers.Add<FirebaseRemoteConfigManager>();
  managers.Add<AdsManager>();
  managers.Add<PushNotification>();
  managers.Add<GDPRManager>();
  managers.Add<AppRating>();

  BuildActionSheet(scene);
  scene.AddChild("LevelProgressControl").Add<LevelProgressControl>();
  scene.AddChild("PrefabLoader").Add<PrefabLoader>(PopupTemplates());
  scene.AddChild("ObjectPoolingManager").Add<ObjectPoolingManager>(PooledTemplates());
  if (Service<BuildSettings>().debug_overlay) BuildDebugOverlay(scene);
}

}  // namespace lumora
