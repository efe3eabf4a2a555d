#include "scenes/scenes.h"

#include "app/scene_names.h"
#include "engine/scene/world.h"
#include "scenes/daily/puzzle_panel.h"
#include "scenes/game/game_bars.h"
#include "scenes/game2d/game2d_scene.h"
#include "scenes/game3d/game3d_scene.h"
#include "scenes/home/daily_tab.h"
#include "scenes/home/home_scene.h"
#include "scenes/home/library_tab.h"
#include "scenes/home/my_works_tab.h"
#include "scenes/launch/launch_scene.h"
#include "scenes/map/event_screens.h"
#include "scenes/map/map_scene.h"
#include "scenes/photos/creation_popup_look.h"
#include "scenes/popups/win_popup.h"
#include "scenes/prompts/prompts.h"
#include "scenes/rewards/reward_effects.h"
#include "scenes/tutorial/tutorials.h"

namespace lumora {

void AddScenes() {
  World& world = World::Get();
  world.AddScene({kLaunchScene, BuildLaunchScene});
  world.AddScene({kHomeScene, BuildHomeScene});
  world.AddScene({k2DScene, BuildGame2DScene});
  world.AddScene({k3DScene, BuildGame3DScene});
  world.AddScene({kMapScene, BuildMapScene});
}

std::vector<Template> PopupTemplates() {
  std::vector<Template> all;
  all.push_back({"daily_art", BuildPuzzlePanel});
  all.push_back({"PopupWin", BuildWinPopup});
  all.push_back({"PopupRate", BuildRatePopup});
  all.push_back({"PopupNoInternet", BuildNoInternetPopup});
  all.push_back({"PopupAdsBreak", BuildAdsBreakPopup});
  all.push_back({"PopupCreate", BuildCreationPopup});
  all.push_back({"PopupTutorial", BuildTutorial});
  all.push_back({"PopupTutorial3D", BuildTutorial3D});
  AddEventPopups(all);
  return all;
}

std::vector<Template> PooledTemplates() {
  std::vector<Template> all;
  AddLibraryTemplates(all);
  AddPaletteTemplates(all);
  AddDailyTemplates(all);
  AddMyWorksTemplates(all);
  AddRewardEffects(all);
  return all;
}

}  // namespace lumora
