#pragma once

#include "engine/engine.h"
#include "host/data_folder.h"
#include "platform/log_file.h"
#include "platform/window.h"

namespace lumora {

// One run of the whole game, wired to the desktop's services and about to load its launch scene.
class Game {
 public:
  // `swap_services` runs before the first scene and may provide services of its own. Throws a
  // StartupError.
  Game(const Options& options, Window::Kind kind, const std::function<void()>& swap_services = {});
  // Pauses first, so that the work is saved.
  ~Game();

  // Plays in real time until the window is closed.
  void Run();
  // Each frame of Run passes on the window's events, runs the frame, and draws and shows it.
  void PumpEvents() { window_->PumpEvents(); }
  void RunFrame(float seconds, const std::function<void()>& draw = nullptr);
  // Draws what changed, or all of the frame, and shows it. Tells whether the window changed.
  bool DrawAndPresent(bool whole = false);

 private:
  void ProvideServices(const Options& options);

  DataFolder data_folder_;
  LogFile log_file_;
  // Before the engine, whose textures need the window's context to the last.
  std::unique_ptr<Window> window_;
  Engine engine_;
  std::string pending_app_link_;
};

}  // namespace lumora
