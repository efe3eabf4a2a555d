/*
 * Builds the tab of the player's own pictures: a two-way switch above a single grid that serves
 * both lists. The switch calls MyWorkPopup, and its OnListSelected event picks which message the
 * empty grid shows. The component is added before the switch and the grid, because both are wired
 * to it. Rows come from a pooled template that shares the grid's row name.
 */
#include "scenes/home/my_works_tab.h"

#include "scenes/kit/pieces.h"
#include "scenes/tiles/tiles.h"
#include "screens/works/my_work_popup.h"
#include "screens/works/my_work_preview.h"

namespace lumora {
namespace {

constexpr char kRow[] = "pair_of_mywork";

PictureTile& BuildWorkTile(Ui root) {
  auto& tile = root.Add<MyWorkPreview>();
  BuildTile(root, tile);
  // Added after the tile's own content so that it lies in front and takes its own taps. It is 76
  // wide and centred 63 from both edges, so 25 stays free at the corner.
  const Ui menu = root.Disc(76, theme::kPage).At(Anchor::BottomRight, 63, 63);
  menu.OnClick(HANDLER(tile, DrawButtonClick)).Icon("more_horiz", 54, theme::kQuietText);
  return tile;
}

// One half of the switch between the two lists. Gives its highlight and its label.
std::pair<Ref<Graphic>, Ref<Text>> Selector(Ui track, int place, std::string label,
                                            Handler handler) {
  const Ui half = track.Box().Column(place, 2).OnClick(std::move(handler));
  // The highlight fills its half, and the label is made after it so that the text lies on top.
  Shape& highlight = half.Pill(theme::kAction).Get<Shape>();
  return {highlight, half.Label(std::move(label), 38).Get<Text>()};
}

Ui BuildEmptyLists(Ui parent, MyWorkPopup& works) {
  const Ui block = parent.Box("NoWorks");
  const Ui none_begun = EmptyState(block, "🎨", "Nothing in progress",
                                   "Pick a picture in the Library.\nIt will wait here for you.");
  const Ui none_done = EmptyState(block, "🏆", "No finished pictures yet",
                                  "Colour every cell of a picture to add it to your collection.");
  // Exactly one message is active after each event; `completed` true shows the trophy. The handles
  // are captured by copy, because the local ones end with this function.
  works.OnListSelected.Add(&works, [=](bool completed) {
    none_begun.node().SetActive(!completed);
    none_done.node().SetActive(completed);
  });
  return block;
}

}  // namespace

MenuTab& BuildMyWorksTab(Ui tabs) {
  const Ui root = tabs.Box("MyWorks").Hidden();
  auto& works = root.Add<MyWorkPopup>();
  works.m_openStyle = BasePopup::PopupOpenStyle::FromRight;

  const Ui track = root.Pill(theme::kCard).Top(92, 17).Across(theme::kMargin);
  // Assigns the returned pair straight into the component's two fields, so the highlight must stay
  // first and the text second.
  std::tie(works.imgProgress, works.txtProgress) =
      Selector(track, 0, "In progress", HANDLER(works, SelectListInProgress));
  std::tie(works.imgComplete, works.txtComplete) =
      Selector(track, 1, "Completed", HANDLER(works, SelectListComplete));

  const Ui list = root.Box("Works").Down(kChipRowHeight, 0);
  works.m_grid = BuildGrid(list, kRow, BuildEmptyLists(list, works));
  return works;
}

void AddMyWorksTemplates(std::vector<Template>& pooled) {
  pooled.push_back(RowTemplate(kRow, BuildWorkTile));
}

}  // namespace lumora
