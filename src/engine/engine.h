#pragma once

#include <functional>

#include "engine/core/event.h"

namespace lumora {

// One run of the engine. Its end destroys every node and everything kept for the run.
class Engine {
 public:
  Engine() = default;
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  // Input, start hooks, fixed steps, updates, routines, tweens, deferred destruction, layout,
  // `draw`, end-of-frame routines.
  void RunFrame(float seconds, const std::function<void()>& draw = nullptr);

  // Raised before each frame's input, also while the game is paused: where services deliver news.
  static Event<>& OnFrameStart();

  // How many frames a second the host should run while the game is in front.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int frames_per_second);

  // Asks the host to end the run after this frame.
  static void Quit();
  static bool WantsToQuit();
};

}  // namespace lumora
