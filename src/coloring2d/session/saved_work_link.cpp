// What a saved work does with the open picture. It lies here so that reading and writing works
// needs nothing of the colouring.
#include "coloring2d/picture/number_coloring.h"
#include "data/works/saved_work_data.h"

namespace lumora {

bool ISavedWorkData::Apply(NumberColoring& nc) {
  auto* work = dynamic_cast<SavedWorkData*>(this);
  if (!work) return false;
  const std::optional<Image> progress = DecodeImage(Preview);
  if (!progress || IVec2(progress->width, progress->height) != nc.Size()) return false;
  work->RestoreHistory(*progress);
  nc.ApplyResTexture(*progress, Completed, m_history);
  return true;
}

bool SavedWorkData::IsNeedToSave(const NumberColoring* go) { return go && !go->IsEmpty(); }

}  // namespace lumora
