/*
 * Kills the game again and again while it saves or starts, and checks that no finished save is
 * lost. The test makes two works in its own process, then quits and lets a DriveProcess go on with
 * the same data folder. That process dies when its object goes out of scope, after a sleep of
 * random length. The game is then started here again, and both works must hold what was known to
 * be saved.
 */
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "app/game_manager.h"
#include "soak/drive_process.h"
#include "soak/progress.h"
#include "soak/soak_test.h"
#include "support/painting.h"

namespace lumora {
namespace {

using namespace std::string_literals;
using Clock = std::chrono::steady_clock;

class KillTest : public PlainGameTest {
 protected:
  struct Work {
    std::string picture;
    std::string id;
    int cells;
    // By the last save that is known to have finished.
    int coloured = 0;
  };

  Work Begin(const std::string& picture) {
    Start();
    OpenPicture(game(), picture);
    // Counted before the first cell is coloured, so it is the total from which `left` is later
    // taken.
    const int cells = RecountOpenPicture().value().open;
    ColourCells(game(), 1);
    // Pausing makes the game save, so the work can be found by its picture just below.
    game().SetPaused(true);
    return {picture, GameManager::Instance().SavedWorksList().LastSaveOfImageId(picture).value(),
            cells, 1};
  }

  // Colours and saves a few times, and dies somewhere in the next save.
  void KillWhileSaving(Work& work, int seed) {
    DriveProcess process(Arguments(seed));
    const auto start = Clock::now();
    process.Ask("wait 0.1");
    // The time until the first answer, which KillWhileStarting takes as its longest sleep.
    start_up_ = Clock::now() - start;
    for (const std::string& command : {"wait 4"s, "tap picture:" + work.picture, "wait 2"s}) {
      process.Ask(command);
    }

    const nlohmann::json cells = process.Ask("cells").at("cells");
    const auto tap = [&](int index) {
      return fmt::format("tap {} {}", int(cells.at(index)[1]), int(cells.at(index)[2]));
    };
    const int saves = 1 + int(random_() % 3);
    Clock::duration one_save;
    for (int index = 0; index < saves; ++index) {
      const auto before = Clock::now();
      process.Ask(tap(index));
      process.Ask("pause");
      // The last round's time for a tap and its save sets how long the sleep below may be.
      one_save = Clock::now() - before;
      process.Ask("resume");
    }
    // With 40 cells and 35 left, 5 are coloured. It may exceed the earlier count plus `saves`, as
    // the save that was cut off last time may have been finished after all.
    const int coloured = work.cells - int(process.Ask("look").at("left"));
    EXPECT_GE(coloured, work.coloured + saves);
    work.coloured = coloured;

    // Told, not asked: waiting for the answer would mean that the save is over.
    process.Tell(tap(saves));
    process.Tell(random_() % 2 ? "pause" : "back");
    SleepUpTo(one_save);
  }

  // The first frames rewrite the index and the preferences.
  void KillWhileStarting(int seed) {
    DriveProcess process(Arguments(seed));
    process.Tell("wait 0.1");
    SleepUpTo(start_up_);
  }

  // The same SEED gives the same choices and shares of the sleeps, though the measured times still
  // vary.
  std::mt19937 random_{unsigned(Knob("SEED", 1))};

 private:
  std::vector<std::string> Arguments(int seed) const {
    WriteText(gallery_ / "settings.json", R"({"no_fill": ["interstitial", "app_open"]})");
    return {"--data-dir", data_.path(),         "--pack",     options_.pack_dir,
            "--seed",     std::to_string(seed), "--settings", gallery_ / "settings.json"};
  }

  void SleepUpTo(Clock::duration longest) {
    std::this_thread::sleep_for(longest * std::uniform_real_distribution<>()(random_));
  }

  Clock::duration start_up_{};
};

TEST_F(KillTest, AKilledGameKeepsEveryFinishedSave) {
  Work works[] = {Begin(k2D), Begin(k3D)};
  const int kills = Knob("KILLS", 3);
  int mid_write = 0;
  for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
    // The game here must let go of the data folder before the other process uses it.
    Quit();
    // Kills 0 and 1 hit a save of each picture, and kill 2 a start, whose longest sleep they have
    // measured by then.
    if (kill % 5 == 2) {
      KillWhileStarting(kill);
    } else {
      KillWhileSaving(works[kill % 2], kill);
    }
    // A .tmp file left behind shows that the game died while writing it.
    mid_write +=
        std::ranges::any_of(std::filesystem::directory_iterator(data_ / "Worked"),
                            [](const auto& file) { return file.path().extension() == ".tmp"; });
    ExpectWorksAfterRestart({{works[0].id, works[0].coloured}, {works[1].id, works[1].coloured}});
  }
  fmt::print("Soak: killed the game {} times, {} of them in the middle of a file\n", kills,
             mid_write);
}

}  // namespace
}  // namespace lumora
