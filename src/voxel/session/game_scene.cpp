/*
 * Opens a 3D picture once its scene is entered. A coroutine waits out the start delay, loads the
 * model, shows its cubes through two renderers, hands the model and any fitting saved work to the
 * game's singletons and aims both cameras; a frame later it opens the workbook screen with the
 * palette. A model that does not load sends the player back to the menu instead.
 */
#include "voxel/session/game_scene.h"

#include "app/game_manager.h"
#include "coloring2d/session/workbook_model.h"
#include "data/preferences/game_data.h"
#include "engine/core/log.h"
#include "screens/daily/daily_game.h"
#include "screens/framework/popup_manager.h"
#include "screens/menu/main_menu.h"
#include "voxel/screen/new_workbook_3d.h"
#include "voxel/session/game_controller.h"
#include "voxel/session/progress_manager.h"

namespace lumora {
namespace {

constexpr float kStartDelay = 0.1f;
constexpr float kUnlockDelay = 1;

// Progress made on another version of the model would colour the wrong cubes. The picture then
// starts as a new work, beside the old one.
std::shared_ptr<SavedWorkData3D> IfItFits(std::shared_ptr<SavedWorkData3D> work, size_t cubes) {
  if (!work || work->Progress.size() == cubes) return work;
  Log::Warning("The work {} has {} cubes and its model {}", work->Id, work->Progress.size(), cubes);
  return nullptr;
}

void Aim(Camera& camera) {
  camera.node().position = CashImage3D::Position().ToVector3();
  camera.node().rotation = CashImage3D::Rotation().ToQuaternion();
}

}  // namespace

void GameScene::BackButtonActions() { Log::Info(" Touch BackButtonActions"); }

void GameScene::OnNavigatedTo(std::shared_ptr<NavigationArgs> args) {
  PopupManager::Instance().OnSceneHidden.Add(this, [this](bool hide) { root->SetActive(!hide); });
  // The scene must be entered with GameNavigationArgs, since Initialize reads through the result
  // of the cast at once.
  StartRoutine(Initialize(std::dynamic_pointer_cast<GameNavigationArgs>(args)));
}

// The arguments are taken by value, so the coroutine's frame keeps them alive across the waits.
Routine GameScene::Initialize(std::shared_ptr<GameNavigationArgs> args) {
  co_await WaitForStart(args->ImageInfo);
  WorkbookModel::Init();
  const std::optional<std::vector<Color>> colors = LoadPicture(*args);
  if (!colors) {
    GameManager::Instance().StartGame(MainMenu::LastPage(), GameManager::kPictureNotOpened);
    co_return;
  }
  // The count is read only after LoadPicture has initialised the data from the model.
  DailyGame::UpdateGUI(int(args->Data->CubesCount()));
  co_await NextFrame();
  PopupManager::Instance().OpenWorkbook3D().Init(*colors);
}

Routine GameScene::WaitForStart(ImageInfo picture) {
  co_await NextFrame();
  if (picture.CustomAccessStatus() && !GameData::IsUnlocked(picture.Id)) {
    m_videoWaiter->SetActive(true);
    // The unlock comes before the wait, so it stands even if the scene is left during that second.
    GameData::Unlock(picture.Id);
    co_await Seconds(kUnlockDelay);
  } else if (GameData::TutorialCompleted) {
    co_await Seconds(kStartDelay);
  }
  m_videoWaiter->SetActive(false);
}

std::optional<std::vector<Color>> GameScene::LoadPicture(const GameNavigationArgs& args) {
  std::optional<Loader3D::Loaded> loaded = Loader3D::Load(args.Data->Vox());
  if (!loaded) return std::nullopt;
  args.Data->Init(loaded->MV);

  VoxCubes& cubes = *loaded->cubes;
  numbered_cubes->Show(cubes, NumberSheet::Make(int(loaded->colors.size())));
  plain_cubes->Show(cubes, std::nullopt);
  ProgressManager::Instance().Init(args.ImageInfo,
                                   IfItFits(args.SavedWorkData, cubes.items().size()));
  // The controller takes the cubes over here, so everything that uses the local reference to them
  // has to come earlier. The cameras come later, because AimCameras reports the zoom to the
  // controller.
  GameController::Instance().Initilized(args.Data, loaded->colors, std::move(loaded->cubes));
  AimCameras(args.Data->CamSize);
  return std::move(loaded->colors);
}

void GameScene::AimCameras(float model_diagonal) {
  Aim(*saveCamera);
  // The size is half the view's height. A diagonal of 15 gives this camera 7.5 and the main one
  // 10, where DepthFade is (10 - 15) / (5 - 15) = 0.5.
  saveCamera->orthographic_size = model_diagonal * 0.5f;
  Aim(mainCamera->camera());
  mainCamera->Open(model_diagonal / 1.5f);
  GameController::Instance().ChangeCamDepthPosition(mainCamera->DepthFade());
}

}  // namespace lumora
