/*
 * Scrolls a long list with a small number of pooled rows. Fill sets the height of the content and
 * scrolls to the wanted row. Each scroll event turns the scroll position into a row index, and a
 * changed index makes the pool show the rows around it. Bind then places a row, hands its tiles to
 * the caller's binder and restarts the row's loading routine.
 */
#include "screens/tiles/preview_grid.h"

namespace lumora {
namespace {

// Between the tiles and around them.
constexpr float m_delta = 20;
constexpr int kRowsAbove = 4;
constexpr int kRowsBelow = 5;
constexpr float kFastestTappableScroll = 500;

}  // namespace

bool GroupOfPreviews::Loaded() const {
  return std::ranges::all_of(m_previews, [](const Ref<PictureTile>& tile) {
    return tile->Loaded() || !tile->node().IsActive();
  });
}

Routine GroupOfPreviews::LoadOneByOne() {
  for (const Ref<PictureTile>& tile : m_previews) {
    // A row that is only scrolled past is bound again before it has loaded anything.
    co_await NextFrame();
    if (tile->node().IsActive()) tile->LoadIcon();
  }
}

void PreviewGrid::Fill(int count, Binder bind, int item_in_view) {
  m_imageGroups.Clear();
  m_imageGroups = {row_template, {this, &PreviewGrid::Bind}};
  count_ = count;
  bind_ = std::move(bind);
  // No row has the index -1, so the first row shown counts as a change and is bound even when the
  // new list opens where the old one stood.
  m_currentGroupIndex = -1;
  empty_state->SetActive(count == 0);

  // At a width of 620 the pitch is 300, a tile of 280 and its gap, so 5 items make 3 rows and a
  // height of 20 + 900 = 920.
  m_scrollRect->content->size_delta.y = m_delta + RowPitch() * float(RowCount());
  ShowGroupIndex(item_in_view / kColumns);
}

void PreviewGrid::LoadIcons() {
  m_imageGroups.ForEach([](GroupOfPreviews& row) { row.LoadIcons(); });
}

bool PreviewGrid::Inited() const {
  const GroupOfPreviews* row = m_imageGroups.Showing(m_currentGroupIndex);
  return row && row->Loaded();
}

void PreviewGrid::OnCreate() {
  m_scrollRect->OnScrolled.Add(this, [this](Vec2) { OnScrollRectScrolled(); });
}

void PreviewGrid::Update() {
  m_blockPlane->SetActive(std::abs(m_scrollRect->Velocity().y) > kFastestTappableScroll);
}

// Tiles are square.
float PreviewGrid::RowPitch() const { return (node().Size().x - m_delta) / kColumns; }

void PreviewGrid::ShowGroupIndex(int index) {
  m_scrollRect->ScrollTo(RowPitch() * float(index));
  OnScrollRectScrolled();
}

// The current row wanders from the top of the view to its bottom as the list is scrolled through,
// so the window around it always covers the view.
void PreviewGrid::OnScrollRectScrolled() {
  if (count_ == 0) return;
  // Depth runs over the whole content height, not over the height less the view, so that the end
  // of the list reaches the last row. With a height of 920 and a pitch of 300, halfway gives (460
  // - 20) / 300, rounded to row 1, and the bottom gives 3, clamped to row 2.
  const float depth = (1 - m_scrollRect->NormalizedPosition().y) * m_scrollRect->content->Size().y;
  OnSelectIndexHandler(std::clamp(RoundToInt((depth - m_delta) / RowPitch()), 0, RowCount() - 1));
}

void PreviewGrid::OnSelectIndexHandler(int current) {
  if (std::exchange(m_currentGroupIndex, current) == current) return;

  const int first = std::max(current - kRowsAbove, 0);
  const int last = std::min(current + kRowsBelow, RowCount() - 1);
  m_imageGroups.Show(*m_scrollRect->content, first, last);
}

void PreviewGrid::Bind(GroupOfPreviews& row, int index) {
  row.node().anchor_min = row.node().anchor_max = row.node().pivot = {0.5f, 1};
  row.node().size_delta = {node().Size().x - 2 * m_delta, RowPitch() - m_delta};
  row.node().position.y = -(m_delta + RowPitch() * float(index));
  for (int column = 0; column < kColumns; ++column) {
    PictureTile& tile = *row.m_previews[column];
    const int item = index * kColumns + column;
    tile.node().SetActive(item < count_);
    if (item < count_) bind_(tile, item);
  }
  // The row may still be loading for its former items, so that routine is stopped and loading
  // begins again at the first tile.
  row.StopAllRoutines();
  row.LoadIcons();
}

}  // namespace lumora
