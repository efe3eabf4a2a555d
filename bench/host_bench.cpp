/*
 * Weighs the processor time of a game with little to do, and the wall time of starting one,
 * against a cost measured in the same run. The first two ratios share a baseline, sixty frames
 * drawn back to back. The third sets a game's start and first frame against opening a window
 * alone.
 */
#include <SDL.h>

#include <thread>

#include "engine/core/run_store.h"
#include "engine/renderer.h"
#include "ratio.h"

namespace lumora {
namespace {

double CpuMsOfASecondRedrawn(BenchGame& game) {
  game->DrawFrame();
  return CpuMs([&] {
    for (int frame = 0; frame < 60; ++frame) game->DrawFrame();
  });
}

RATIO("CPU of a still screen against one redrawn every frame", 0.1) {
  BenchGame game;
  const double redrawn = CpuMsOfASecondRedrawn(game);
  // Finishes what the redrawn second left over, so that none of it counts towards the still one.
  Renderer::DrawIfChanged();
  Renderer::Finish();
  return CpuMs([&] {
           for (int frame = 0; frame < 60; ++frame) {
             game->Frame();
             Renderer::DrawIfChanged();
           }
           Renderer::Finish();
         }) /
         redrawn;
}

RATIO("CPU of a minimised game against one redrawn every frame", 0.01) {
  double redrawn = 0;
  {
    BenchGame game;
    redrawn = CpuMsOfASecondRedrawn(game);
  }
  const TempDir data;
  Game game({.data_dir = data.path()}, Window::Kind::Offscreen);
  game.RunFrame(Driver::kFrame);
  SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
  SDL_PumpEvents();
  // Pumping and flushing first leaves the minimising as the one window event in the queue.
  SDL_FlushEvent(SDL_WINDOWEVENT);
  SDL_PushEvent(&event);

  static constexpr int kSeconds = 3;
  // Run holds this thread, so the quit has to come from another.
  const std::jthread closer([] {
    std::this_thread::sleep_for(std::chrono::seconds(kSeconds));
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
  });
  // Per second of running: 6 ms over three seconds against 400 ms redrawn gives 6 / 3 / 400 =
  // 0.005.
  return CpuMs([&] { game.Run(); }) / kSeconds / redrawn;
}

RATIO("The first frame against a bare window with its context", 3) {
  constexpr int kRuns = 7;
  std::vector<double> ratios;
  for (int run = 0; run < kRuns; ++run) {
    std::optional<Window> window;
    const double bare = TimeMs([&] { window.emplace(IVec2(540, 960), Window::Kind::Offscreen); });
    window.reset();
    ClearRunStore();

    const TempDir data;
    std::optional<Game> game;
    ratios.push_back(TimeMs([&] {
                       game.emplace(Options{.data_dir = data.path()}, Window::Kind::Offscreen);
                       game->RunFrame(Driver::kFrame, Renderer::Draw);
                       Renderer::Finish();
                     }) /
                     bare);
  }
  std::ranges::sort(ratios);
  return ratios[kRuns / 2];
}

}  // namespace
}  // namespace lumora
