/*
 * Drives one frame through the world, the canvases and input in a fixed order, and keeps the
 * loop's settings per run. Quit only raises a flag, so the current frame still runs to its end.
 */
#include "engine/engine.h"

#include "engine/core/run_store.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"

namespace lumora {
namespace {

struct FrameLoop {
  Event<> on_frame_start;
  int target_frame_rate = 30;
  bool wants_to_quit = false;
};

}  // namespace

Engine::~Engine() {
  // Shutdown has to come first, while the per-run values that ClearRunStore destroys still exist.
  World::Get().Shutdown();
  ClearRunStore();
}

void Engine::RunFrame(float seconds, const std::function<void()>& draw) {
  World& world = World::Get();
  world.BeginFrame(seconds);
  OnFrameStart()();
  FitCanvases();
  Input::Process();
  world.RunBehaviour();
  // An exception from draw is reported here, and EndFrame still runs.
  if (draw) Guarded(draw);
  world.EndFrame();
}

Event<>& Engine::OnFrameStart() { return PerRun<FrameLoop>().on_frame_start; }

int Engine::TargetFrameRate() { return PerRun<FrameLoop>().target_frame_rate; }

void Engine::SetTargetFrameRate(int frames_per_second) {
  PerRun<FrameLoop>().target_frame_rate = frames_per_second;
}

void Engine::Quit() { PerRun<FrameLoop>().wants_to_quit = true; }
bool Engine::WantsToQuit() { return PerRun<FrameLoop>().wants_to_quit; }

}  // namespace lumora
