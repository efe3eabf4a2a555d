/*
 * Each time the row is enabled, it compares every entry's position with the stored step and, for
 * those not yet done, measures the saved preview against the full picture.
 */
#include "rewards/map/event_overview.h"

#include "data/preferences/game_data.h"
#include "screens/tiles/picture_opening.h"

namespace lumora {
namespace {

// White is never coloured.
int ColouredCells(const Image& image) {
  return int(std::ranges::count_if(
      image.pixels, [](Color32 cell) { return cell.a > 0 && cell != kWhite.To32(); }));
}

int PercentOf(const EventOverview::Entry& entry) {
  const auto work = LastWorkOf(entry.id);
  const std::optional<Image> progress = work ? DecodeImage(work->Preview) : std::nullopt;
  if (!progress) return 0;
  // Multiplying first keeps the integer division useful: 30 of 120 cells give 25, where 30 / 120
  // would give 0.
  return std::min(100 * ColouredCells(*progress) / ColouredCells(entry.picture->image()), 100);
}

}  // namespace

void EventOverview::OnEnable() {
  int step = 0;
  for (const Entry& entry : entries) {
    // Steps count from 1, so a stored step of 2 marks the first two entries.
    entry.item->isDone = ++step <= GameData::CurrentStepEventMap1;
    entry.item->percent = entry.item->isDone ? 100 : float(PercentOf(entry));
    entry.item->UpdateUI();
  }
}

}  // namespace lumora
