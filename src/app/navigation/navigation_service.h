#pragma once

#include <memory>
#include <string>

#include "app/singleton.h"
#include "engine/core/event.h"

namespace lumora {

enum class SceneType { Undefined, Menu, Workbook, Game };

// Base of what a scene's controller is handed when it starts.
struct NavigationArgs {
  NavigationArgs(lumora::SceneType type, std::string name)
      : SceneName(std::move(name)), SceneType(type) {}
  virtual ~NavigationArgs() = default;

  std::string SceneName;
  lumora::SceneType SceneType;
};

// Collects the back-key actions of scene controllers. The key itself goes to the PopupManager.
class BackButtonManager : public Singleton<BackButtonManager> {
 public:
  Event<> BackButtonAction;
  bool _pause = false;
};

// The controller of a scene that is reached through the NavigationService.
class BaseScene : public Component {
 public:
  virtual lumora::SceneType SceneType() const = 0;
  virtual void BackButtonActions() = 0;
  // The arguments of the last navigation, or none before the first.
  virtual void OnNavigatedTo(std::shared_ptr<NavigationArgs> args) = 0;
  // Withdraws the back-key action.
  virtual void OnNavigatedFrom();

 protected:
  void OnStart() override;
};

class MenuScene : public BaseScene {
 public:
  lumora::SceneType SceneType() const override { return SceneType::Menu; }
  void BackButtonActions() override;
  void OnNavigatedTo(std::shared_ptr<NavigationArgs> /*args*/) override {}
};

namespace NavigationService {

// Leaves the current scene and loads the one that `navigator` names.
void Navigate(std::shared_ptr<NavigationArgs> navigator);
void SetCurrentScene(BaseScene& scene);
// The load runs on the GameManager, which outlives the scene it replaces.
void LoadLevelAsynchronously(const std::string& name);

}  // namespace NavigationService

}  // namespace lumora
