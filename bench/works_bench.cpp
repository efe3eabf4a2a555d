#include "app/game_manager.h"
#include "ratio.h"

namespace lumora {
namespace {

// From the tap on the tab to its first drawn frame, with that many works in progress, when the tab
// has been shown before in this run.
double ShowWorksMs(int works) {
  BenchGame game;
  for (int i = 0; i < works; ++i) {
    GameManager::Instance().SavedWorksList().Save(ImageInfo("picture " + std::to_string(i)),
                                                  Bytes(2000), nullptr, /*completed=*/false);
  }
  std::vector<double> times;
  for (int run = 0; run < 15; ++run) {
    times.push_back(TimeMs([&] {
      game->Tap("MyWorkButtonClick");
      game->Frame();
      game->DrawFrame();
    }));
    game->Tap("LibraryButtonClick");
    game->Wait(1);
  }
  return Median(std::move(times));
}

}  // namespace

RATIO("Showing My works again with 1,000 works, against 10", 1.5) {
  const double few = ShowWorksMs(10);
  return ShowWorksMs(1'000) / few;
}

}  // namespace lumora
