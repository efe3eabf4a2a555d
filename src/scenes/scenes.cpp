/*
 * Gathers the builders of the whole app into three lists: scenes for the World, popups made one at
 * a time, and pieces meant for reuse. No screen is built here; the functions only pair builders
 * with names or popup classes, to be run when something is needed.
 */
#include "scenes/scenes.h"

#include "ads/popup_ads_break.h"
#include "app/scene_names.h"
#include "engine/scene/world.h"
#include "photos/creation/creation_popup.h"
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
#include "screens/daily/get_name_script.h"
#include "screens/framework/prefab_loader.h"
#include "screens/prompts/popup_no_internet.h"
#include "screens/prompts/popup_rate.h"
#include "screens/tutorial/tutorial_popup.h"
#include "screens/win/popup_win.h"

namespace lumora {

// Registers scenes by name. A new scene needs its entry here before anything can open it by its
// constant.
void AddScenes() {
  World& world = World::Get();
  world.AddScene({kLaunchScene, BuildLaunchScene});
  world.AddScene({kHomeScene, BuildHomeScene});
  world.AddScene({k2DScene, BuildGame2DScene});
  world.AddScene({k3DScene, BuildGame3DScene});
  world.AddScene({kMapScene, BuildMapScene});
}

// The class given to PopupTemplate ties a popup to its builder, so the builder has to suit that
// class.
std::vector<Template> PopupTemplates() {
  std::vector<Template> all;
  all.push_back(PopupTemplate<GetNameScript>(BuildPuzzlePanel));
  all.push_back(PopupTemplate<PopupWin>(BuildWinPopup));
  all.push_back(PopupTemplate<PopupRate>(BuildRatePopup));
  all.push_back(PopupTemplate<PopupNoInternet>(BuildNoInternetPopup));
  all.push_back(PopupTemplate<PopupAdsBreak>(BuildAdsBreakPopup));
  all.push_back(PopupTemplate<CreationPopup>(BuildCreationPopup));
  all.push_back(PopupTemplate<TutorialPopup>(BuildTutorial));
  // The same class as the entry above, so it needs a name of its own to be told apart.
  all.push_back(PopupTemplate<TutorialPopup>(BuildTutorial3D, TutorialPopup::kTemplate3D));
  AddEventPopups(all);
  return all;
}

// The helpers append to the one list, so they can be added or reordered without losing earlier
// entries.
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
