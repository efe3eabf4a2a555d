/*
 * Assembles the main menu's node tree and hands each part to the MainMenu component. The page
 * holds the top bar, the tab bar and the tab area between them, while the enlarged preview, the
 * shop, the settings and the block plane hang on the root beside it. MainMenu is added first,
 * because the handlers and listeners built later bind to it. Creation order is also stacking
 * order, so later children of the root lie in front.
 */
#include "scenes/home/home_scene.h"

#include "app/navigation/navigation_service.h"
#include "scenes/home/daily_tab.h"
#include "scenes/home/library_tab.h"
#include "scenes/home/my_works_tab.h"
#include "scenes/kit/pieces.h"
#include "scenes/photos/photos_tab.h"
#include "scenes/popups/settings_panel.h"
#include "scenes/rewards/shop.h"
#include "screens/menu/main_menu.h"

namespace lumora {
namespace {

// Used both as the bar's height and as the bottom margin of the tab area, so the two meet without
// overlapping.
constexpr float kTabBarHeight = 180;

void BuildTopBar(Ui page, MainMenu& menu) {
  const Ui bar = page.Box("TopBar").Top(theme::kTopBarHeight);
  bar.Label("Lumora", 76, theme::kAction).Left(480, 40).Aligned(Align::Left);
  // The pill is 262 wide and centred 310 from the right edge, so it spans 179 to 441. The settings
  // button spans 40 to 148, which leaves 31 between them.
  const Ui gems = GemBar(bar, HANDLER(menu, ShopButtonClick)).At(Anchor::Right, 310);
  menu.txtGemBar = gems.Child("Label").Get<Text>();
  bar.RoundButton("settings", HANDLER(menu, QuestionButtonClick), theme::kQuietText)
      .At(Anchor::Right, 94);
}

ItemSelect_Menu& TabButton(Ui bar, int place, std::string icon, std::string caption,
                           Handler handler) {
  // Place 1 of 4 spans a quarter to a half of the bar's width.
  const Ui button = bar.Box().Column(place, 4).OnClick(std::move(handler));
  auto& item = button.Add<ItemSelect_Menu>();
  item.img = button.Pill(theme::kSoftAction).Size(170, 92).At(Anchor::Top, 0, 62).Get<Shape>();
  Text& glyph = button.Icon(std::move(icon), 80).At(Anchor::Top, 0, 82).Get<Text>();
  Text& label = button.Label(std::move(caption), theme::kCaption).Bottom(50, 14).Get<Text>();
  item.tf_Icon = glyph.node();
  // Icon and caption keep the default text colour until OnSelected is first raised. The references
  // point at components on children of the button that carries `item`.
  item.OnSelected.Add(&item, [&glyph, &label](bool selected) {
    glyph.color = label.color = selected ? theme::kAction : theme::kQuietText;
  });
  return item;
}

void BuildTabBar(Ui page, MainMenu& menu) {
  const Ui bar = page.Panel(theme::kCard).Named("TabBar").Bottom(kTabBarHeight).Blocking();
  bar.Panel(theme::kLine).Top(2);
  menu.m_libraryTab = TabButton(bar, 0, "grid_view", "Library", HANDLER(menu, LibraryButtonClick));
  menu.m_dailyTab = TabButton(bar, 1, "today", "Daily", HANDLER(menu, DailyButtonClick));
  menu.m_photosTab = TabButton(bar, 2, "photo_camera", "Photos", HANDLER(menu, CreateButtonClick));
  menu.m_myWorksTab =
      TabButton(bar, 3, "collections", "My works", HANDLER(menu, MyWorkButtonClick));
}

}  // namespace

void BuildHomeScene(Node& scene) {
  scene.AddChild("MenuScene").Add<MenuScene>();

  const Ui root = ScreenRoot(scene).Box("MainMenu");
  auto& menu = root.Add<MainMenu>();
  menu.m_openStyle = BasePopup::PopupOpenStyle::None;
  const Ui page = Page(root);

  // Each tab fills this area, and all but the library start hidden.
  const Ui tabs = page.Box("Tabs").Down(theme::kTopBarHeight, kTabBarHeight);
  // The enlarged preview goes under the root, after the page, so it can cover the top bar and the
  // tab bar too.
  menu.m_libraryPopup = BuildLibraryTab(tabs, root);
  menu.m_dailyPopup = BuildDailyTab(tabs, HANDLER(menu, OpenDailyArt));
  menu.m_myWorksPopup = BuildMyWorksTab(tabs);
  menu.m_photosPopup = BuildPhotosTab(tabs, root);

  BuildTopBar(page, menu);
  BuildTabBar(page, menu);
  menu.m_shopPopup = BuildMenuShop(root);
  menu.m_settingsPopup = BuildSettingsPanel(root, SettingsExit::Slides);
  // Comes last so that it lies over the page and the popups built above. The message panel belongs
  // to the canvas and stays in front of it.
  menu.m_blockPlane = root.Box("BlockPlane").Blocking();
}

}  // namespace lumora
