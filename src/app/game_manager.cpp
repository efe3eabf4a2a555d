#include "app/game_manager.h"

#include <malloc.h>

#include "app/fitting/loading.h"
#include "app/localization/localization_manager.h"
#include "app/scene_names.h"
#include "app/services/deep_link_wrapper.h"
#include "app/services/system_tools_wrapper.h"
#include "app/sound/sound_manager.h"
#include "coloring2d/session/new_workbook_manager.h"
#include "data/content/data_manager.h"
#include "data/preferences/game_data.h"
#include "data/storage/game_paths_config.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/ui/event_system.h"
#include "platform/preferences.h"
#include "platform/service.h"
#include "screens/daily/daily_game.h"
#include "screens/framework/popup_manager.h"
#include "screens/menu/main_menu.h"
#include "voxel/session/game_navigation_args.h"

namespace lumora {
namespace {

// After a longer absence the day and the catalogue may have changed.
constexpr double kLongPauseSeconds = 10;

}  // namespace

void GameManager::StartGame(MainMenuPage page, std::string message) {
  // The map's music plays on in its pictures, but must not follow the player into the menu.
  if (page == MainMenuPage::MapEvent)
    SoundManager::Instance().PlayBackgroundMusic(SoundType::BG_MUSIC);
  StartRoutine(OpenMenu(page, std::move(message)));
}

void GameManager::StartWorkbook(const ImageInfo& imageInfo, ImageOpenType imageOpenType,
                                MainMenuPage page, Callback<> badHandler) {
  DailyGame::ResetState(false);
  MainMenu::LastPage() = page;
  MainMenu::ImageId() = imageInfo.Id;
  MainMenu::WorkId().reset();
  OpenPicture(imageInfo, imageOpenType, nullptr, std::move(badHandler));
}

void GameManager::StartWorkbook(std::shared_ptr<ISavedWorkData> savedWorkData,
                                ImageOpenType imageOpenType, Callback<> badHandler) {
  DailyGame::ResetState(false);
  OpenPicture(savedWorkData->ImageInfo, imageOpenType, savedWorkData, std::move(badHandler));
}

void GameManager::EnableEventSystem() { EventSystem::Current().enabled = true; }
void GameManager::DisableEventSystem() { EventSystem::Current().enabled = false; }

// Textures go with their last user, so all there is to give back is what the allocator holds.
void GameManager::OnLowMemoryMessage(const std::string& message) {
  Log::Info("OnLowMemoryMessageReceived: {}", message);
  malloc_trim(0);
}

// A link is read, which logs it, but none leads anywhere.
void GameManager::OnOpenWithUrl(const std::string& s) { DeepLinkWrapper::Parse(s); }

void GameManager::OnCreate() {
  node().KeepAcrossScenes();
  Service<Device>().OnLowMemory.Add(this, &GameManager::OnLowMemoryMessage);
  Service<Device>().OnAppLink.Add(this, &GameManager::OnOpenWithUrl);
  Service<Preferences>().OnNotStored.Add(this, [this] { TellNotSaved(); });
  StartRoutine(StartUp());
  m_secondsInGame = float(GameData::SecondsInGame);
}

void GameManager::OnPause() {
  if (m_secondsInGame > float(GameData::SecondsInGame)) {
    GameData::SecondsInGame = int(m_secondsInGame);
  }
  Log::Info("pause_GameData.SecondsInGame: {}", GameData::SecondsInGame.Get());
  GameData::EndSessionTime = WallClock::Local();
  // With the index, and the works, lists and stored values that a full disk held up, which may
  // fit now.
  if (m_savedWorksList) m_savedWorksList->SaveHeldUp();
  DisableEventSystem();
}

// As the game closes, after the scene. One closed while an ad covers it does not pause again.
void GameManager::OnDestroy() {
  if (m_savedWorksList) m_savedWorksList->SaveHeldUp();
}

void GameManager::OnResume() {
  // First, so that no failure below can leave the player without input.
  EnableEventSystem();
  Log::Info("unpause_GameData.SecondsInGame: {}", GameData::SecondsInGame.Get());
  m_secondsInGame = float(GameData::SecondsInGame);
  const bool is_started_up = m_savedWorksList.has_value();
  if (!is_started_up) return;
  // The saves for pausing have all been made.
  m_savedWorksList->TellIfNotSaved();
  if (WallClock::Local().SecondsSince(GameData::EndSessionTime) <= kLongPauseSeconds) return;

  GameData::CheckSessionEvents();
  const auto refresh_library = [](const ImagesInfo& imagesInfo) {
    const PopupManager* popups = PopupManager::Existing();
    if (popups && popups->m_mainMenu) popups->m_mainMenu->UpdateLibrary(imagesInfo);
  };
  DataManager::Instance().GetImages(/*force=*/true, {this, refresh_library});
}

Routine GameManager::StartUp() {
  GamePathsConfig::Init();
  co_await NextFrame();

  GameData::Init();
  SystemToolsWrapper::GetUid();
  co_await NextFrame();

  DataManager::Instance().Init();
  m_savedWorksList.emplace().Init();
  m_savedWorksList->OnWorkNotSaved.Add(this, [this] { TellNotSaved(); });
  LocalizationManager::Instance().Init(localization);
  GameData::CheckSessionEvents();

  co_await FillLoadingBar();
  // A store that could not be read is not lost: it is read again before it is written.
  const char* message = Service<Preferences>().WereLost() ? kProgressNotRead
                        : m_savedWorksList->IsHeldUp()    ? kWorkNotSaved
                                                          : "";
  StartGame(MainMenuPage::Library, message);
}

void GameManager::TellNotSaved() {
  if (!std::exchange(is_telling_, true)) StartRoutine(TellWorkNotSaved());
}

Routine GameManager::FillLoadingBar() {
  for (float _progress = 0; _progress < kLoadingEnd;) {
    _progress += kLoadingStep;
    ShowLoading(_progress * 100);
    co_await Seconds(kLoadingInterval);
  }
  ShowLoading(100);
}

void GameManager::ShowLoading(float percent) {
  loadingSlider->SetValue(float(RoundToInt(percent)));
  txtLoading->text = fmt::format("Loading {}%", loadingSlider->value());
}

Routine GameManager::OpenMenu(MainMenuPage page, std::string message) {
  if (World::Get().SceneName() != kHomeScene) co_await World::Get().LoadSceneAsync(kHomeScene);
  co_await NextFrame();
  // A later request for another scene has overtaken this one.
  if (World::Get().SceneName() != kHomeScene) co_return;
  PopupManager& popups = PopupManager::Instance();
  popups.OpenMainMenu().Init(page);
  if (!message.empty()) popups.ShowMessage(message);
}

// A frame later, in the scene that a save for leaving is followed by, since the scene left takes
// its message panel with it.
Routine GameManager::TellWorkNotSaved() {
  co_await NextFrame();
  is_telling_ = false;
  if (PopupManager* popups = PopupManager::Existing()) popups->ShowMessage(kWorkNotSaved);
}

void GameManager::OpenPicture(const ImageInfo& imageInfo, ImageOpenType,
                              std::shared_ptr<ISavedWorkData> savedWorkData,
                              Callback<> badHandler) {
  if (imageInfo.Is3D) return OpenPicture3D(imageInfo, savedWorkData, badHandler);
  // Two pictures tapped in one frame share one load of the scene, and the later one has it.
  opening_2d_.Stop();
  opening_2d_ = StartRoutine(OpenPicture2D(imageInfo, std::move(savedWorkData)));
}

Routine GameManager::OpenPicture2D(ImageInfo imageInfo,
                                   std::shared_ptr<ISavedWorkData> savedWorkData) {
  co_await World::Get().LoadSceneAsync(k2DScene);
  // There is none when a later request for another scene has overtaken this one.
  if (const auto& session = NewWorkbookManager::Instance()) {
    session->Init(std::move(imageInfo), std::move(savedWorkData));
  }
}

void GameManager::OpenPicture3D(const ImageInfo& imageInfo,
                                const std::shared_ptr<ISavedWorkData>& savedWorkData,
                                const Callback<>& badHandler) {
  const auto work = std::dynamic_pointer_cast<SavedWorkData3D>(savedWorkData);
  const auto navigate = [imageInfo, work, badHandler](bool success,
                                                      std::shared_ptr<CashImage3D> data) {
    if (!success) {
      PopupManager::Instance().ShowMessage(kPictureNotOpened);
      return badHandler();
    }
    NavigationService::Navigate(
        std::make_shared<GameNavigationArgs>(imageInfo, std::move(data), work));
  };
  DataManager::Instance().GetImageAsset3D(imageInfo, {this, navigate});
}

}  // namespace lumora
