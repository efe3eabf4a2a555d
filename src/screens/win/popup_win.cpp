/*
 * Runs the popup around one saved work. Init stores the work, shows its picture, schedules the
 * replay in the 2D scene and asks for the catalogue, from which the suggestions are filled in a
 * callback. The buttons use the stored work, so Init has to come before them. An export passes
 * from the filtered image to a file and from there to the gallery, and the player is told how it
 * ended.
 */
#include "screens/win/popup_win.h"

#include "ads/ad_moments.h"
#include "ads/analytics/picture_analytics.h"
#include "app/localization/localization_manager.h"
#include "app/scene_names.h"
#include "app/sound/sound_manager.h"
#include "coloring2d/session/new_workbook_manager.h"
#include "data/content/data_manager.h"
#include "data/storage/game_paths_config.h"
#include "data/storage/safe_paths.h"
#include "engine/core/log.h"
#include "platform/file_system.h"
#include "platform/service.h"
#include "screens/daily/daily_game.h"
#include "screens/export/free_image_saver.h"
#include "screens/export/share_wrapper.h"
#include "screens/framework/popup_manager.h"
#include "screens/menu/main_menu.h"
#include "screens/tiles/picture_opening.h"
#include "screens/widgets/popup.h"

namespace lumora {
namespace {

constexpr float kReplayDelay = 1;

bool IsIn(std::string_view scene) { return World::Get().SceneName() == scene; }

}  // namespace

void PopupWin::Init(std::shared_ptr<ISavedWorkData> savedWorkData) {
  m_savedWorkData = std::move(savedWorkData);
  for (const Ref<Node>& praise : GO_Praise) praise->SetActive(m_savedWorkData->Completed);
  PictureAnalytics::ReportFinished();
  ShowPicture();
  if (IsIn(k2DScene)) Tweens::DelayedCall(this, kReplayDelay, [this] { PlayReplay(); }).Unscaled();
  DataManager::Instance().GetImages(/*force=*/false, {this, &PopupWin::Suggest});
}

void PopupWin::SaveButtonClick() {
  PlayTapSound();
  // m_completed is set by OnOpen, so a tap before that gets this message and starts no export.
  if (!m_completed) return ShowMessage("Please wait...");
  const std::string path = PicturePath(GamePathsConfig::Get().SavedImagesPath, m_savedWorkData->Id);
  GameManager::Instance().FreeImageSaver().GetFilteredImage(
      m_savedWorkData, {this, [this, path](const Bytes& jpeg) { WriteExport(path, jpeg); }},
      /*antialiasing=*/m_savedWorkData->ImageInfo.Is3D);
}

void PopupWin::ShareButtonClick() {
  PlayTapSound();
  StartRoutine(ShareScreenshot());
}

void PopupWin::ClickBtnReset() {
  PlayTapSound();
  GO_PopupConfirmReset->SetActive(true);
}

void PopupWin::ConfirmReset() {
  PlayTapSound();
  // A puzzle begun again is rated again.
  const bool daily = DailyGame::IsDaily();
  GameManager::Instance().StartWorkbook(m_savedWorkData->ImageInfo, ImageOpenType::Reopened,
                                        MainMenuPage::Library);
  // The flag was read before StartWorkbook, so nothing that the start changes in the daily state
  // can affect it.
  DailyGame::ResetState(daily);
}

void PopupWin::CancelReset() {
  PlayTapSound();
  GO_PopupConfirmReset->SetActive(false);
}

void PopupWin::BtnHeartFly() {
  particleHeartFly->Clear();
  particleHeartFly->Play();
  imgHeart->texture = sprHeart;
}

void PopupWin::CloseButtonClick() {
  PlayTapSound();
  PopupManager::Instance().CloseMe(*this);
}

void PopupWin::ReturnToMenu() {
  PlayTapSound();
  AdMoments::ShowInterstitial("EndGame");
  // In the home scene there is no game to leave, so closing the popup is enough. Elsewhere the
  // menu is started anew, and a 2D work is saved before that.
  if (IsIn(kHomeScene)) return PopupManager::Instance().CloseMe(*this);
  if (IsIn(k2DScene)) NewWorkbookManager::Instance()->SaveWork(/*force=*/false);
  GameManager::Instance().StartGame(MainMenu::LastPage());
}

void PopupWin::OnCreate() {
  OnOpen.Add(this, [this] { m_completed = true; });
}

void PopupWin::OnEnable() {
  particleHeartFly->Clear();
  SoundManager::Instance().PlaySoundOneShotButton(SoundType::END_GAME);
  GO_PopupConfirmReset->SetActive(false);
  AdMoments::ShowCollapsibleBannerIfDue();
}

void PopupWin::ShowPicture() {
  GO_Playback->texture = nullptr;
  m_view->node().SetActive(true);
  // SetProgress keeps the old textures when a preview does not decode, so they are cleared first,
  // or another work's picture could stay in view.
  m_view->Clear();
  m_view->SetProgress(*m_savedWorkData);
  if (m_savedWorkData->ImageInfo.Is3D) return;
  DataManager::Instance().GetPictureAsset(m_savedWorkData->ImageInfo,
                                          {this, [this](bool success, TexturePtr picture) {
                                             // On failure the view keeps what SetProgress gave it.
                                             if (success) m_view->SetPicture(std::move(picture));
                                           }});
}

void PopupWin::PlayReplay() {
  GO_FX->SetActive(m_savedWorkData->ImageInfo.IsGlitter == IsGlitter::Glitter);
  GO_Playback->texture = NewWorkbookManager::Instance()->PlayVideo();
  // The still view gives way only to a replay that exists; without a texture it stays visible.
  if (GO_Playback->texture) m_view->node().SetActive(false);
}

void PopupWin::Suggest(const ImagesInfo& catalogue) {
  const CateAsset cateAsset = m_savedWorkData->ImageInfo.CateAsset;
  const SavedWorksList& works = GameManager::Instance().SavedWorksList();
  // A picture suits when it has the same CateAsset as this work, or whatever it has if this work's
  // is None, and when no save of it exists.
  const auto is_suitable = [&](const ImageInfo& picture) {
    return (cateAsset == CateAsset::None || picture.CateAsset == cateAsset) &&
           !works.LastSaveOfImageId(picture.Id);
  };

  // The search goes on from tile to tile where the last one stopped, so no catalogue entry is used
  // twice. With 3 tiles and 2 suitable pictures, the third search ends at the end of the catalogue
  // and its tile is hidden. Further tiles search an empty range and are hidden too.
  auto next = catalogue.Images.begin();
  for (const Ref<EndGameImagePreview>& tile : imagePreviews) {
    next = std::find_if(next, catalogue.Images.end(), is_suitable);
    tile->node().SetActive(next != catalogue.Images.end());
    if (!tile->node().IsActive()) continue;
    const ImageInfo& picture = *next++;
    tile->Init(picture);
    // The handler holds its own copy of the picture, because the catalogue is only a reference for
    // the length of this call. Whether a video is needed is asked at the tap, not here.
    tile->OnClick = {this,
                     [this, picture, tile] { OpenSuggestion(picture, tile->AdsAvailable()); }};
    tile->LoadIcon();
  }
  // Tiles are filled from the front, so an inactive first tile means that there are no
  // suggestions. The list of tiles must not be empty.
  GO_Suggestions->SetActive(imagePreviews.front()->node().IsActive());
}

void PopupWin::OpenSuggestion(const ImageInfo& picture, bool needs_video) {
  if (!IsWithinReach(picture)) return;
  // Suggestions had no save when they were made, but one may exist by the time of the tap. It is
  // then continued, and no video is asked for.
  if (auto work = LastWorkOf(picture.Id))
    return ContinueWork(std::move(work), MainMenuPage::Library);
  const auto open = [picture] { OpenFromLibrary(picture, ImageOpenType::New); };
  if (!needs_video) return open();
  AdMoments::ShowRewarded("Picture_" + picture.Name, {this, open});
}

// Only a file that was written goes on to the gallery; a failed write is logged, told to the
// player and ends the export.
void PopupWin::WriteExport(const std::string& path, const Bytes& jpeg) {
  try {
    Service<FileSystem>().Write(path, jpeg);
  } catch (const FileError& error) {
    Log::Error("Cannot export the picture: {}", error.what());
    return ShowMessage("save_failed");
  }
  SaveIntoGallery(path);
}

void PopupWin::SaveIntoGallery(const std::string& filePath) {
  Log::Info("Save into gallery: {}", filePath);
  ShareWrapper::SaveIntoGallery(
      filePath, m_savedWorkData->Id,
      {this, [this](bool success) { ShowMessage(success ? "saved" : "save_failed"); }});
}

Routine PopupWin::ShareScreenshot() {
  // The screen is shared once the frame has ended, so that the frame is complete.
  co_await EndOfFrame();
  try {
    ShareWrapper::ShareScreen();
  } catch (const FileError& error) {
    Log::Error("Cannot share the picture: {}", error.what());
    ShowMessage("share_failed");
  }
}

void PopupWin::ShowMessage(const std::string& text) {
  Popup::Tell(node(), LocalizationManager::GetString(text));
}

}  // namespace lumora
