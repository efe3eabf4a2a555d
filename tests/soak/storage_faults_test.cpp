#include <filesystem>

#include "data/works/saved_works_list.h"
#include "engine/scene/world.h"
#include "platform/service.h"
#include "soak/faulty_file_system.h"
#include "soak/progress.h"
#include "soak/soak_test.h"
#include "support/painting.h"

namespace lumora {
namespace {

class StorageFaultsTest : public PlainGameTest {
 protected:
  enum class Lasting { Once, ForGood };

  // The short form takes a few of the operations; the long one shares all among its processes.
  void FailEachOperation(Lasting lasting) {
    lasting_ = lasting;
    const int stride = Knob("FAULT_STRIDE", 41);
    int runs = 0;
    for (fault_ = Knob("FIRST_FAULT", 30); !HasFailure(); fault_ += stride, ++runs) {
      SCOPED_TRACE(fmt::format("LUMORA_SOAK_FIRST_FAULT={}", fault_));
      const int failures = FailureCount();
      PlayFromScratch();
      if (operations_ < fault_) break;
      ExpectWorksAfterRestart(most_saved_);
      EXPECT_EQ(FailureCount(), failures);
    }
    // The last run met no fault, which shows that the scenario does what it sets out to.
    EXPECT_THAT(most_saved_, testing::AllOf(testing::SizeIs(2),
                                            testing::Each(testing::Pair(testing::_, 4 * kTaps))));
    fmt::print("Soak: failed {} of the scenario's {} file operations\n", runs, operations_);
  }

 private:
  static constexpr int kTaps = 2;

  // Begins both pictures, and continues them after a restart.
  void PlayFromScratch() {
    Quit();
    std::filesystem::remove_all(data_.path());
    operations_ = 0;
    most_saved_.clear();
    for (int run = 0; run < 2; ++run) {
      Start(Player::Settled, [this] { UseFaultyDisk(); });
      for (const char* picture : {k2D, k3D}) Colour(fmt::format("picture:{}", picture));
    }
    Quit();
  }

  // A picture that cannot be read may stay shut, but the player is never stranded.
  void Colour(const std::string& tile) {
    if (!game().Look().HasControl(tile)) return;
    game().Tap(tile);
    if (game().WaitUntil([] { return RecountOpenPicture().has_value(); }, 2)) {
      AwaitPicture(game());
      ColourCells(game(), kTaps);
      game().SetPaused(true);
      game().SetPaused(false);
      ColourCells(game(), kTaps);
      game().Back();
    }
    AwaitControl("LibraryButtonClick");
    game().Wait(0.2f);
  }

  void UseFaultyDisk() {
    auto& disk = Provide<FileSystem, FaultyFileSystem>([this] {
      if (is_looking_) return false;
      ++operations_;
      return lasting_ == Lasting::Once ? operations_ == fault_ : operations_ >= fault_;
    });
    disk.on_written = [this](const std::string& path) { NoteSave(path); };
  }

  void NoteSave(const std::string& path) {
    if (!path.ends_with(SavedWorksList::Ext)) return;
    is_looking_ = true;
    const auto work = SavedWorksList::Load(path);
    is_looking_ = false;
    ASSERT_TRUE(work) << path;
    most_saved_[work->Id] = std::max(most_saved_[work->Id], ColouredCells(*work));
  }

  Lasting lasting_ = Lasting::Once;
  // Operations count from 1; the test's own are left out.
  int fault_ = 0;
  int operations_ = 0;
  bool is_looking_ = false;
  // The coloured cells by work.
  std::map<std::string, int> most_saved_;
};

TEST_F(StorageFaultsTest, OneFailedOperationCostsNoFinishedSave) {
  FailEachOperation(Lasting::Once);
}

TEST_F(StorageFaultsTest, ADiskThatDiesCostsNoFinishedSave) { FailEachOperation(Lasting::ForGood); }

}  // namespace
}  // namespace lumora
