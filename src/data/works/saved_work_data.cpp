/*
 * Fills a work's record and ties a 2D work to its live paint history. Continuing a work takes its
 * steps from the history file, from the older save's own list, or from the coloured cells of its
 * progress picture.
 */
#include "data/works/saved_work_data.h"

#include "data/works/saved_works_list.h"
#include "engine/image/image.h"

namespace lumora {

void ISavedWorkData::Init(lumora::ImageInfo imageInfo, Bytes preview, bool completed) {
  ImageInfo = std::move(imageInfo);
  Preview = std::move(preview);
  Completed = completed;
}

std::string ISavedWorkData::FullFileName() const { return SavedWorksList::GetPathToSave(Id); }

void SavedWorkData::InitHistory() {
  if (m_history) return;
  m_history = std::make_shared<lumora::History>();
  // A save "x.dat" gets "x.dat.his", which the scan for save files passes over by its ending.
  m_history->Init(FullFileName() + ".his");
}

void SavedWorkData::RestoreHistory(const Image& progress) {
  // One that a full disk held up is still in play, with the steps that wait for its save.
  if (m_history) return;
  InitHistory();
  if (History && !History->empty()) {
    for (HistoryStep& step : *History) m_history->AddStep(std::move(step));
    History.reset();
  } else if (m_history->Steps.empty()) {
    GenerateHistoryForOldSave(progress);
  }
}

void SavedWorkData::GenerateHistoryForOldSave(const Image& progress) {
  for (int y = 0; y < progress.height; ++y) {
    for (int x = 0; x < progress.width; ++x) {
      const Color color = Color::From(progress.At(x, y));
      if (color.a > 0.5f && !SameColor(color, kWhite)) m_history->AddStep({{ShortVector2(x, y)}});
    }
  }
  // This reorders Steps alone; the lines queued for the file keep the row order.
  m_history->Shuffle();
}

}  // namespace lumora
