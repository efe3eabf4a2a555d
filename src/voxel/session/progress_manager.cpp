#include "voxel/session/progress_manager.h"

#include "app/game_manager.h"
#include "voxel/session/game_controller.h"

namespace lumora {

void ProgressManager::Init(ImageInfo info, std::shared_ptr<SavedWorkData3D> savedWorkData) {
  _info = std::move(info);
  m_savedWorkData = std::move(savedWorkData);
  completed = m_savedWorkData && m_savedWorkData->Completed;
}

void ProgressManager::StartSaveProcess() {
  is_saving_ = true;
  StartRoutine(Autosave());
}

void ProgressManager::SaveWork() {
  if (!is_saving_) return;
  m_savedWorkData = GameManager::Instance().SavedWorksList().Save3D(
      _info, Snapshot(), m_savedWorkData, completed, GameController::Instance().Progress());
}

void ProgressManager::OnPause() {
  if (GameController::Instance().CellsColored() > 0) SaveWork();
}

// Cubes can still be coloured while a popup slides in over the save that was made for it.
void ProgressManager::OnDisable() {
  if (!is_saving_ || !m_savedWorkData) return;
  if (m_savedWorkData->Progress != GameController::Instance().Progress()) SaveWork();
}

// The picture is left.
void ProgressManager::OnDestroy() {
  if (is_saving_) GameManager::Instance().SavedWorksList().TellIfNotSaved();
}

Routine ProgressManager::Autosave() {
  for (;;) {
    co_await Seconds(TimeDelayForSave);
    SaveWork();
  }
}

// The snapshot camera has cubes of its own outside the root, so even a first save under a popup
// gets a true picture.
Bytes ProgressManager::Snapshot() const {
  const bool has_snapshot = m_savedWorkData && !m_savedWorkData->Preview.empty();
  return has_snapshot && !scene_root->IsActiveInHierarchy() ? m_savedWorkData->Preview
                                                            : camShot->TakeHiResShot();
}

}  // namespace lumora
