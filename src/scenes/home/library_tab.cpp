/*
 * Builds the library tab: a row of category chips above an area shared by the picture grid and the
 * event page, plus an enlarged preview that lives outside the tab. LibraryPopup receives the nodes
 * and template names and runs them from there. AddLibraryTemplates registers the rows and chips
 * under the names the tab was given.
 */
#include "scenes/home/library_tab.h"

#include "scenes/categories.h"
#include "scenes/kit/pieces.h"
#include "scenes/map/event_screens.h"
#include "scenes/tiles/tiles.h"
#include "screens/library/big_preview.h"

namespace lumora {
namespace {

// The grid asks for its rows by this name and the pooled template is registered under it, so both
// must use the same constant.
constexpr char kRow[] = "pair_of_previews";
constexpr char kEventChip[] = "ItemCategoryEvent";

PictureTile& BuildLibraryTile(Ui root) {
  auto& tile = root.Add<ImagePreview>();
  BuildImagePreview(root, tile);
  return tile;
}

BigPreview& BuildBigPreview(Ui overlays) {
  const Ui root = overlays.Box("BigPreview").Hidden();
  auto& preview = root.Add<BigPreview>();
  const Ui card = Modal(root, 1120);
  preview.m_title = card.Label("", 60).Top(100, 36).Across(150).Get<Text>();
  card.RoundButton("close", HANDLER(preview, Close)).At(Anchor::TopRight, 84, 84);
  // The view is a 620 square from 170 to 790 below the card's top. The card is 1120 high, so the
  // caption starts at 840 and the button at 930.
  preview.m_view = BuildPictureView(card.Box().Top(620, 170).Width(620));
  card.Label("Watch a short video to unlock this picture", theme::kCaption, theme::kQuietText)
      .Bottom(60, 220)
      .Across(40);

  const Ui watch = card.PillButton("Unlock", HANDLER(preview, WatchAdsToUnLock), theme::kReward);
  // The wider left margin moves the label's centre 28 to the right, making room for the play icon,
  // whose centre is 82 left of the button's middle.
  watch.Bottom(theme::kButtonHeight, 64).Child("Label").Across(84, 28);
  watch.Icon("play_arrow", 64).At(Anchor::Center, -82);
  return preview;
}

}  // namespace

LibraryPopup& BuildLibraryTab(Ui tabs, Ui overlays) {
  const Ui root = tabs.Box("Library");
  auto& library = root.Add<LibraryPopup>();
  library.m_openStyle = BasePopup::PopupOpenStyle::FromLeft;
  library.listCategoriesConfig = Categories();
  library.chip_template = kChip;
  library.event_chip_template = kEventChip;
  library.tfMenuCategories = BuildChipRow(root);

  const Ui pictures = root.Box("ContentCategory").Down(kChipRowHeight, 0);
  library.ContentCategory = pictures;
  library.m_grid =
      BuildGrid(pictures, kRow,
                EmptyState(pictures, "🖼️", "No pictures here yet", "Try another category."));

  // Takes the same area as the picture grid, so it starts hidden.
  const Ui event = root.Box("ContentEvent").Down(kChipRowHeight, 0).Hidden();
  library.ContentEvent = event;
  BuildEventPage(event, HANDLER(library, LoadMapEvent));

  library.m_bigPreview = BuildBigPreview(overlays);
  // Links both ways: the tab holds the preview and the preview holds the tab, since neither is an
  // ancestor of the other.
  library.m_bigPreview->library = library;
  return library;
}

void AddLibraryTemplates(std::vector<Template>& pooled) {
  pooled.push_back(RowTemplate(kRow, BuildLibraryTile));
  pooled.push_back(ChipTemplate(kChip, theme::kCard));
  pooled.push_back(ChipTemplate(kEventChip, theme::kReward));
}

}  // namespace lumora
