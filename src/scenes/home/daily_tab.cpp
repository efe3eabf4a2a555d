/*
 * Builds the daily tab: a strip that opens the daily puzzle, a row of month chips, and a grid of
 * daily pictures. Loading, offline panel and offline notice share the grid's area, and DailyPopup
 * holds a reference to each of them. Both Retry buttons call the same DailyProbe.
 * AddDailyTemplates supplies the grid's rows and has to use the same row name as the grid.
 */
#include "scenes/home/daily_tab.h"

#include "scenes/categories.h"
#include "scenes/kit/pieces.h"
#include "scenes/tiles/tiles.h"
#include "screens/daily/daily_image_preview.h"
#include "screens/daily/daily_popup.h"

namespace lumora {
namespace {

constexpr char kRow[] = "pair_of_daily";
constexpr float kPuzzleStripHeight = 176;
constexpr float kNoticeHeight = 156;
constexpr float kNoticeGap = 20;

// While the offline notice shows, the list ends above it, so that its last row can be seen whole.
class RoomForNotice : public Component {
 public:
  // Both must be set before the first layout, which follows them without a check.
  Ref<Node> list, notice;

 private:
  void Layout() override {
    // With the notice up, the list ends 156 + 2 * 20 = 196 units above the bottom: the notice and
    // a gap on either side of it. Otherwise it uses the whole area.
    Ui(*list).Down(0, notice->IsActive() ? kNoticeHeight + 2 * kNoticeGap : 0);
  }
};

PictureTile& BuildDayTile(Ui root) {
  auto& tile = root.Add<DailyImagePreview>();
  // The common parts of a tile go in first, so the disc with the day lies on top of the picture.
  BuildTile(root, tile);
  const Ui day = root.Disc(80, theme::kSoftAction).At(Anchor::TopLeft, 62, 62);
  tile.txtDay = day.Label("", theme::kLabel, theme::kAction).Get<Text>();
  return tile;
}

// A card with an emoji and two lines, and room for a button at its right.
void FillStrip(Ui card, const std::string& emoji, std::string heading, std::string detail) {
  card.Emoji(emoji, 96).At(Anchor::Left, 90);
  // The right inset of 270 clears the 210 wide button: centred 137 from the edge, it reaches from
  // 32 to 242 and leaves 28 free.
  card.Label(std::move(heading), theme::kHeading).Top(56, 24).Across(166, 270).Aligned(Align::Left);
  const Ui second = card.Label(std::move(detail), theme::kCaption, theme::kQuietText);
  second.Bottom(48, 26).Across(166, 270).Aligned(Align::Left);
}

void BuildPuzzleStrip(Ui root, Handler open_puzzle) {
  // Ends at 8 + 156 = 164, which leaves 12 of the strip's 176 units as a gap above the chips.
  const Ui card = root.Card(theme::kSoftReward).Top(156, 8).Across(20);
  card.OnClick(std::move(open_puzzle)).Get<Button>().pressed_scale = 0.98f;
  FillStrip(card, "🧩", "Daily puzzle", "Race the clock for three stars");
  // Only looks like a button: the whole card takes the tap.
  card.Pill(theme::kReward).Size(210, 92).At(Anchor::Right, 137).Label("Play");
}

Ui BuildLoading(Ui parent) {
  const Ui state = parent.Box("Loading").Size(860, 240);
  Spinner(state, 110).Top(110);
  state.Label("Fetching the daily pictures", theme::kLabel, theme::kQuietText).Bottom(70, 20);
  return state;
}

Ui BuildNoInternet(Ui parent, DailyProbe& probe) {
  const Ui panel = parent.Box("NoInternet").Hidden();
  const Ui state = EmptyState(panel, "📡", "No internet connection",
                              "The daily pictures will appear\nwhen you are back online.");
  // At full size it would leave a 3:4 screen no room for the button.
  state.At(Anchor::Center, 0, 66).node().scale = {0.82f, 0.82f, 1};
  // A child of the panel, not of the state, so the smaller scale above does not shrink it.
  panel.PillButton("Retry", HANDLER(probe, RetryConnect))
      .Size(400, 110)
      .At(Anchor::Center, 0, -226);
  return panel;
}

Ui BuildOfflineNotice(Ui parent, DailyProbe& probe) {
  const Ui card =
      parent.Card(theme::kSoftAction).Bottom(kNoticeHeight, kNoticeGap).Across(40).Blocking();
  FillStrip(card, "📡", "No internet connection", "New pictures need a network");
  card.PillButton("Retry", HANDLER(probe, RetryConnect)).Size(210, 92).At(Anchor::Right, 137);
  return card.Named("OfflineNotice").Hidden();
}

}  // namespace

MenuTab& BuildDailyTab(Ui tabs, Handler open_puzzle) {
  const Ui root = tabs.Box("Daily").Hidden();
  auto& daily = root.Add<DailyPopup>();
  daily.m_openStyle = BasePopup::PopupOpenStyle::FromRight;
  daily.listDailySourceConfig = DailySources();
  daily.chip_template = kChip;
  // Has to be set before the offline panel and the notice are built, as both take the probe by
  // reference.
  daily.probe = root.Add<DailyProbe>();

  BuildPuzzleStrip(root, std::move(open_puzzle));
  const Ui months = root.Box("Months").Down(kPuzzleStripHeight, 0);
  daily.tfMenuCategories = BuildChipRow(months);

  const Ui area = months.Box().Down(kChipRowHeight, 0);
  const Ui days = area.Box("Days");
  // The empty state is an argument, so it is made before BuildGrid adds anything to the same box.
  daily.m_grid = BuildGrid(
      days, kRow, EmptyState(days, "📅", "No pictures for this month", "Come back tomorrow."));
  // This and the next two are siblings of the list, not parts of it, so hiding the list leaves
  // them as they are.
  daily.loading_state = BuildLoading(area);
  daily.popupNoInternet = BuildNoInternet(area, *daily.probe);
  daily.offline_notice = BuildOfflineNotice(area, *daily.probe);
  // Sits on the parent of list and notice, so that it can fit the one to the other.
  auto& room = area.Add<RoomForNotice>();
  room.list = days;
  room.notice = daily.offline_notice;
  return daily;
}

void AddDailyTemplates(std::vector<Template>& pooled) {
  // The name must be the one given to BuildGrid, which is why both use kRow.
  pooled.push_back(RowTemplate(kRow, BuildDayTile));
}

}  // namespace lumora
