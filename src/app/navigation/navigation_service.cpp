/*
 * Hands the arguments of a navigation from the scene being left to the one being loaded. Navigate
 * stores them for the run and starts the load; when the new scene's controller starts, it
 * registers itself as current, receives them through SetCurrentScene and adds its back-key action.
 */
#include "app/navigation/navigation_service.h"

#include "app/game_manager.h"
#include "engine/engine.h"

namespace lumora {
namespace {

struct Navigation {
  Ref<BaseScene> _currentScene;
  std::shared_ptr<NavigationArgs> _navigationArgs;
};

}  // namespace

void BaseScene::OnNavigatedFrom() { BackButtonManager::Instance().BackButtonAction.Remove(this); }

void BaseScene::OnStart() {
  NavigationService::SetCurrentScene(*this);
  BackButtonManager& back = BackButtonManager::Instance();
  back._pause = false;
  back.BackButtonAction.Add(this, &BaseScene::BackButtonActions);
}

void MenuScene::BackButtonActions() { Engine::Quit(); }

void NavigationService::Navigate(std::shared_ptr<NavigationArgs> navigator) {
  Navigation& navigation = PerRun<Navigation>();
  if (navigation._currentScene) navigation._currentScene->OnNavigatedFrom();
  // Stored before the load, because the next controller is given them from here and `name` refers
  // into them. A null `navigator` is not allowed.
  navigation._navigationArgs = std::move(navigator);
  const std::string& name = navigation._navigationArgs->SceneName;
  navigation._currentScene ? LoadLevelAsynchronously(name) : World::Get().LoadScene(name);
}

void NavigationService::SetCurrentScene(BaseScene& scene) {
  Navigation& navigation = PerRun<Navigation>();
  navigation._currentScene = scene;
  scene.OnNavigatedTo(navigation._navigationArgs);
}

void NavigationService::LoadLevelAsynchronously(const std::string& name) {
  GameManager::Instance().StartRoutine(World::Get().LoadSceneAsync(name));
}

}  // namespace lumora
