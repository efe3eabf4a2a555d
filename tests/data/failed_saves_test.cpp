#include <algorithm>
#include <filesystem>

#include "app/game_manager.h"
#include "platform/service.h"
#include "soak/faulty_file_system.h"
#include "soak/progress.h"
#include "soak/soak_test.h"
#include "support/painting.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

// The disk, where the folder of the saves cannot be made.
class NoSavesFolder : public DiskFileSystem {
 public:
  void CreateFolder(const std::string& path) override {
    if (path.ends_with("/Worked/")) throw FileError(path + ": Input/output error");
    DiskFileSystem::CreateFolder(path);
  }
};

// A disk so full that a whole file no longer fits, though a line added to one still does.
class FullDisk : public DiskFileSystem {
 public:
  explicit FullDisk(const bool& full) : full_(full) {}
  void Write(const std::string& path, ByteView content) override {
    if (full_) throw FileError(path + ": No space left on device");
    DiskFileSystem::Write(path, content);
  }

 private:
  const bool& full_;
};

class FailedSavesTest : public PlainGameTest {
 protected:
  void Open() {
    Press(fmt::format("picture:{}", k2D));
    AwaitPicture(game());
  }

  void ColourAndPause(int cells) {
    ColourCells(game(), cells);
    game().SetPaused(true);
    game().SetPaused(false);
    game().Wait(0.5f);
  }

  std::string WorkId() {
    return GameManager::Instance().SavedWorksList().LastSaveOfImageId(k2D).value();
  }

  // The save file and the history of the work.
  std::string SavedFiles() {
    const std::string path = SavedWorksList::GetPathToSave(WorkId());
    return ReadText(path) + ReadText(path + ".his");
  }

  bool IsTold() { return game().Look().Shows(GameManager::kWorkNotSaved); }

  bool failing_ = false;
};

TEST_F(FailedSavesTest, AFolderThatIsMissingIsMadeAgainByTheNextSave) {
  const std::pair<const char*, bool> cases[] = {{"removed while playing", false},
                                                {"not made at the start", true}};
  for (const auto& [name, at_start] : cases) {
    SCOPED_TRACE(name);
    Quit();
    fs::remove_all(data_.path());
    Start(Player::Settled, [at_start = at_start] {
      if (at_start) Provide<FileSystem, NoSavesFolder>();
    });
    Open();
    ColourAndPause(2);
    if (!at_start) fs::remove_all(data_ / "Worked");
    ColourAndPause(2);
    EXPECT_FALSE(IsTold());
    const std::string id = WorkId();
    game().Back();
    AwaitControl("LibraryButtonClick");
    ExpectWorksAfterRestart({{id, 4}});
  }
}

// While the disk fails, the earlier files stand and the player hears of it once; the next save
// that the disk lets through keeps all that was coloured.
TEST_F(FailedSavesTest, APlayerIsToldOnceThatTheirWorkWasNotSaved) {
  Start(Player::Settled,
        [this] { Provide<FileSystem, FaultyFileSystem>([this] { return failing_; }); });
  Open();
  ColourAndPause(2);
  const std::string saved = SavedFiles();
  EXPECT_FALSE(IsTold());

  failing_ = true;
  ColourAndPause(2);
  EXPECT_TRUE(IsTold());
  game().Wait(4);
  ColourAndPause(1);
  EXPECT_FALSE(IsTold());
  EXPECT_FALSE(game().WaitUntil([this] { return IsTold(); }, 31)) << "told again at an autosave";
  failing_ = false;
  EXPECT_TRUE(SavedFiles() == saved) << "the earlier files changed";

  ColourAndPause(0);
  EXPECT_FALSE(IsTold());
  EXPECT_FALSE(SavedFiles() == saved) << "nothing was saved";

  // Told in the library, where leaving leads.
  failing_ = true;
  ColourCells(game(), 1);
  game().Back();
  AwaitControl("LibraryButtonClick");
  game().Wait(0.5f);
  EXPECT_TRUE(IsTold());

  failing_ = false;
  ExpectWorksAfterRestart({{WorkId(), 5}});
}

// The history holds only the steps of cells that a save file holds, also when the save for leaving
// fails.
TEST_F(FailedSavesTest, AHistoryGainsNoStepThatNoSaveHolds) {
  Start(Player::Settled, [this] { Provide<FileSystem, FullDisk>(failing_); });
  Open();
  ColourAndPause(2);
  failing_ = true;
  ColourCells(game(), 1);
  game().Back();
  AwaitControl("LibraryButtonClick");
  EXPECT_TRUE(game().WaitUntil([this] { return IsTold(); }, 1));
  failing_ = false;
  const std::string history = ReadText(SavedWorksList::GetPathToSave(WorkId()) + ".his");
  EXPECT_EQ(std::ranges::count(history, '\n'), 2) << history;
  ExpectWorksAfterRestart({{WorkId(), 2}});
}

}  // namespace
}  // namespace lumora
