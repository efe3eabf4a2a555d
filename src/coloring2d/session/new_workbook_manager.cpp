/*
 * Takes a session from the request for its picture to the last save. Init starts a chain of
 * routines that waits for the scene, fetches the texture, prepares the picture, unlocks it if
 * premium, and opens the screen. Only then may SaveWork write, and from there on autosave,
 * pausing, leaving and destruction all go through it. The saved work it holds is replaced by the
 * result of each save.
 */
#include "coloring2d/session/new_workbook_manager.h"

#include "app/game_manager.h"
#include "coloring2d/screen/new_workbook.h"
#include "coloring2d/session/workbook_model.h"
#include "data/content/data_manager.h"
#include "data/preferences/game_data.h"
#include "screens/framework/popup_manager.h"
#include "screens/menu/main_menu.h"

namespace lumora {
namespace {

constexpr float kAutosaveInterval = 30;
constexpr float kPremiumWait = 8;

}  // namespace

Ref<NewWorkbookManager>& NewWorkbookManager::Instance() {
  return PerRun<Ref<NewWorkbookManager>>();
}

void NewWorkbookManager::Init(ImageInfo imageInfo, std::shared_ptr<ISavedWorkData> savedWorkData) {
  m_imageInfo = std::move(imageInfo);
  m_savedWorkData = std::move(savedWorkData);
  StartRoutine(RequestTexture());
}

std::shared_ptr<ISavedWorkData> NewWorkbookManager::SaveWork(bool force) {
  // Leaving or pausing while the picture still loads gives back the work as it was and writes
  // nothing.
  if (!may_save_) return m_savedWorkData;
  // Once a work exists it is saved again each time; a picture without one must have some colour or
  // be forced.
  if (force || m_savedWorkData || SavedWorkData::IsNeedToSave(m_numberColoring.get())) {
    m_savedWorkData = GameManager::Instance().SavedWorksList().Save(
        m_imageInfo, m_numberColoring->GetRes(), m_savedWorkData, m_numberColoring->Completed);
    cells_saved_ = m_numberColoring->CellsColored();
  }
  return m_savedWorkData;
}

TexturePtr NewWorkbookManager::PlayVideo() {
  // Saving first brings the latest cells into the work that is replayed.
  if (!SaveWork(/*force=*/false)) return nullptr;
  m_coloringVideo->Init(m_numberColoring->GetFullTexture(), *m_savedWorkData);
  return m_coloringVideo->texture();
}

void NewWorkbookManager::Exit() {
  SaveWork(/*force=*/false);
  GameManager::Instance().StartGame(MainMenu::LastPage());
}

void NewWorkbookManager::OnCreate() {
  Instance() = this;
  // Must come before the listener is added, because fresh models have no listeners.
  WorkbookModel::Init();
  WorkbookModel::Instance().CurrentColorModel.OnStateChanged.Add(
      this,
      [this](const CurrentColorModel& model, bool) { m_numberColoring->SetColor(model.Color); });
}

void NewWorkbookManager::OnDestroy() {
  // A booster or a second finger may have coloured more since the save for leaving.
  if (m_numberColoring->CellsColored() != cells_saved_) SaveWork(/*force=*/false);
  // Only after the last save, which may still need the history.
  if (m_savedWorkData && m_savedWorkData->History2()) m_savedWorkData->History2()->Close();
  GameManager::Instance().SavedWorksList().TellIfNotSaved();
}

// Init may run before the component has started; OnStart clears the flag that holds this back.
Routine NewWorkbookManager::RequestTexture() {
  while (m_stopInit) co_await NextFrame();
  DataManager::Instance().GetPictureAsset(m_imageInfo, {this, &NewWorkbookManager::OnTexture});
}

void NewWorkbookManager::OnTexture(bool success, TexturePtr texture) {
  if (!success || !texture) {
    return GameManager::Instance().StartGame(MainMenu::LastPage(), GameManager::kPictureNotOpened);
  }
  StartRoutine(Load(std::move(texture)));
}

Routine NewWorkbookManager::Load(TexturePtr texture) {
  m_numberColoring->Init(m_imageInfo, texture);
  co_await NextFrame();
  spinner->SetActive(false);
  loading_cover->Dismiss();
  co_await UnlockPremiumPicture();

  OpenScreen();
  m_cameraController->Init(texture->width(), texture->height());
  m_numberColoring->Show();
  StartRoutine(Autosave());
}

Routine NewWorkbookManager::UnlockPremiumPicture() {
  if (m_imageInfo.AccessStatus != AccessStatus::Premium) co_return;
  if (GameData::IsUnlocked(m_imageInfo.Id)) co_return;
  m_videoWaiter->SetActive(true);
  // Recorded before the wait, so leaving during those seconds keeps the picture unlocked and the
  // next opening skips the wait.
  GameData::Unlock(m_imageInfo.Id);
  co_await Seconds(kPremiumWait);
}

// The order matters: the saved work goes into the picture first, then saving is allowed, and last
// the palette is built from the restored state.
void NewWorkbookManager::OpenScreen() {
  NewWorkbook& screen = PopupManager::Instance().OpenWorkbook();
  screen.RemoveVideoWaiter();
  // A work that does not fit the picture is left as it is, and a new one begins.
  if (m_savedWorkData && !m_savedWorkData->Apply(*m_numberColoring)) m_savedWorkData = nullptr;
  may_save_ = true;
  // Restored cells count as saved. With 120 of them, OnDestroy saves again only if the count is no
  // longer 120.
  cells_saved_ = m_numberColoring->CellsColored();
  screen.Init(m_numberColoring->m_colors);
}

Routine NewWorkbookManager::Autosave() {
  for (;;) {
    co_await Seconds(kAutosaveInterval);
    SaveWork(/*force=*/false);
  }
}

}  // namespace lumora
