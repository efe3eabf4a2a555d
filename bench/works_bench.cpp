#include "app/game_manager.h"
#include "engine/image/codecs.h"
#include "ratio.h"

namespace lumora {
namespace {

// From the tap on the tab to its first drawn frame, with that many works in progress, when the tab
// has been shown before in this run.
double ShowWorksMs(int works) {
  BenchGame game;
  // A progress picture that can be read, as a player's works have: one that cannot is a damaged
  // work, whose file is read at every showing.
  const Bytes progress = EncodePng(Image(40, 40, {0, 0, 0, 0}));
  for (int i = 0; i < works; ++i) {
    GameManager::Instance().SavedWorksList().Save(ImageInfo("picture " + std::to_string(i)),
                                                  progress, nullptr, /*completed=*/false);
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
