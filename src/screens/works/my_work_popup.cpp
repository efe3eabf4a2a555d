/*
 * Lists saved works, either the completed ones or the rest, and continues or restarts the one that
 * is tapped. Update rebuilds the list when m_needReinit is set: Reinit filters the ids and Bind
 * ties each tile to its id. Opening a work sets m_lock and passes Unlock along as a callback, and
 * while the lock is held further taps do nothing.
 */
#include "screens/works/my_work_popup.h"

#include <unordered_set>

#include "ads/analytics/picture_analytics.h"
#include "app/sound/sound_manager.h"
#include "data/content/data_manager.h"
#include "screens/framework/popup_manager.h"
#include "screens/tiles/picture_opening.h"
#include "screens/works/my_work_preview.h"

namespace lumora {
namespace {

void DescribeToAnalytics(const ImageInfo& picture) {
  PictureAnalytics::Describe("MyWork", ToString(picture.CateAsset), picture.Name);
}

void ShowSelector(Graphic& highlight, Text& label, bool chosen) {
  constexpr Color kNotChosen{0.32f, 0.32f, 0.32f, 1};
  highlight.SetEnabled(chosen);
  label.color = chosen ? kWhite : kNotChosen;
}

}  // namespace

void MyWorkPopup::LoadButtonClick(const std::string& saveId) {
  auto work = BeginOpening(saveId);
  if (!work) return;
  DescribeToAnalytics(work->ImageInfo);
  ContinueWork(std::move(work), MainMenuPage::MyWorks, {this, &MyWorkPopup::Unlock});
}

void MyWorkPopup::NewImageButtonClick(const std::string& saveId) {
  if (m_lock) return;
  const auto work = SavedWorksList::LoadById(saveId);
  // Of a work that cannot be read, the index still knows the picture, and the game keeps its
  // record where it keeps all pictures of its kind.
  const std::string image_id =
      work ? work->ImageInfo.Id
           : GameManager::Instance().SavedWorksList().ImageIdOf(saveId).value_or("");
  const std::optional<ImageInfo> found = FindPicture(image_id);
  if (!work && !found) return CannotOpen(saveId);
  // The work's own record of the picture comes first and the catalogue's stands in for an
  // unreadable work. Analytics prefers them the other way round.
  const ImageInfo picture = work ? work->ImageInfo : *found;
  DescribeToAnalytics(found.value_or(picture));
  // Taken only after the early returns, which start nothing that could call Unlock.
  m_lock = true;
  GameManager::Instance().StartWorkbook(picture, ImageOpenType::Reopened, MainMenuPage::MyWorks,
                                        {this, &MyWorkPopup::Unlock});
}

void MyWorkPopup::DrawButtonClick(const std::string& saveId) {
  if (m_lock) return;
  // Results other than these two, such as Cancel, do nothing. Both methods check the lock again,
  // since the choice comes later than the tap that opened the sheet.
  const auto act = [this, saveId](ActionSheetResult result) {
    if (result == ActionSheetResult::New) NewImageButtonClick(saveId);
    if (result == ActionSheetResult::Continue) LoadButtonClick(saveId);
  };
  ActionSheetWrapper::ShowSavedWorkActionSheet({this, act});
}

void MyWorkPopup::OnStart() {
  DataManager::Instance().OnInternetAppeared.Add(m_grid.get(), &PreviewGrid::LoadIcons);
  SelectListInProgress();
}

void MyWorkPopup::Update() {
  // The flag is cleared as it is read, so several requests within a frame cost one rebuild.
  if (std::exchange(m_needReinit, false)) Reinit();
}

void MyWorkPopup::SelectList(bool completed) {
  PlayTapSound();
  Init();
  isSelected_Complete = completed;
  ShowSelector(*imgProgress, *txtProgress, !completed);
  ShowSelector(*imgComplete, *txtComplete, completed);
  OnListSelected(completed);
}

void MyWorkPopup::Reinit() {
  m_saveIds.clear();
  std::unordered_set<std::string> seen;
  SavedWorksList& saves = GameManager::Instance().SavedWorksList();
  for (std::string& id : saves.GetSaves()) {
    // An id that occurs twice is listed once, at its first place. The set keeps its own copy, so
    // the id can be moved into the list below.
    if (!seen.insert(id).second) continue;
    const WorkState state = saves.StateOf(id);
    // A damaged work stays in sight among those in progress, so that the player knows of it.
    const bool listed =
        state != WorkState::Missing && (state == WorkState::Completed) == isSelected_Complete;
    if (listed) m_saveIds.push_back(std::move(id));
  }
  // Bind looks ids up by position, so the list has to be complete before the grid is filled.
  m_grid->Fill(int(m_saveIds.size()), {this, &MyWorkPopup::Bind});
}

void MyWorkPopup::Bind(PictureTile& tile, int position) {
  auto& preview = dynamic_cast<MyWorkPreview&>(tile);
  const std::string& id = m_saveIds[position];
  preview.Init(id);
  // Both handlers copy the id, because the next Reinit clears the list that the reference points
  // into.
  preview.OnClick = {this, [this, id] { LoadButtonClick(id); }};
  preview.OnMenuClick = {this, [this, id] { DrawButtonClick(id); }};
}

std::shared_ptr<ISavedWorkData> MyWorkPopup::BeginOpening(const std::string& saveId) {
  if (m_lock) return nullptr;
  auto work = GameManager::Instance().SavedWorksList().GetWork(saveId);
  // Locks only when there is a work to open; after a failure the popup still takes taps.
  m_lock = work != nullptr;
  if (!work) CannotOpen(saveId);
  return work;
}

void MyWorkPopup::CannotOpen(const std::string& saveId) {
  if (GameManager::Instance().SavedWorksList().StateOf(saveId) == WorkState::Damaged) {
    PopupManager::Instance().ShowMessage(GameManager::kPictureNotOpened);
  } else {
    // Its file has gone since the list was made.
    Init();
  }
}

}  // namespace lumora
