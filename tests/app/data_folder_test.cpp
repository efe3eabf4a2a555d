#include <sys/file.h>

#include <cstdlib>
#include <filesystem>

#include "data/storage/game_paths_config.h"
#include "host/data_folder.h"
#include "platform/service.h"
#include "platform/window.h"
#include "support/engine_test.h"
#include "support/races.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

// Starts on a data folder of its own, with a machine's temporary folder of its own.
class DataFolderTest : public EngineTest {
 protected:
  DataFolderTest() {
    if (const char* was = std::getenv("TMPDIR")) was_ = was;
    setenv("TMPDIR", machine_.path().c_str(), 1);
    options_ = {.data_dir = data_ / "data",
                .pack_dir = ShareDir() + "/pack",
                .gallery_dir = data_ / "gallery"};
  }
  ~DataFolderTest() override {
    if (was_) {
      setenv("TMPDIR", was_->c_str(), 1);
    } else {
      unsetenv("TMPDIR");
    }
  }

  // The names in the machine's temporary folder.
  std::vector<std::string> InMachineTemporary() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(machine_.path())) {
      names.push_back(entry.path().filename());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  TempDir machine_;
  Options options_;

 private:
  std::optional<std::string> was_;
};

// With the cache swapped for a link over and over while the game starts and empties it, nothing
// where the link leads is ever removed, though it bears the game's mark.
TEST_F(DataFolderTest, ACacheSwappedForALinkDuringStartsNeverEmptiesWhereItLeads) {
  const TempDir outside;
  WriteText(outside / "photo.jpg", "the player's own");
  WriteText(outside / Folders::kTemporaryMark, "");
  const std::string cache = options_.data_dir + "/cache";
  fs::create_directories(cache);
  fs::create_directory_symlink(outside.path(), options_.data_dir + "/swap");
  {
    const Swapper swapper(cache, options_.data_dir + "/swap");
    ForASecond([&] {
      const DataFolder folder(options_);
      Provide<Folders>(folder.folders());
      Provide<FileSystem, DiskFileSystem>(folder.folders());
      GamePathsConfig::ClearCache();
    });
  }
  EXPECT_EQ(ReadText(outside / "photo.jpg"), "the player's own");
}

// A folder for temporary files is made only once the game holds its data folder, removed at the
// end of its run, and removed at a later start when its run was killed. A cache that an earlier
// version of the game left without the mark is taken over while it holds only the game's files.
TEST_F(DataFolderTest, TemporaryFoldersAreTheGamesOwnAndGoWhenTheirRunHasEnded) {
  WriteText(options_.data_dir + "/cache/holiday.jpg", "the player's own");
  {
    const DataFolder first(options_);
    EXPECT_EQ(fs::path(first.folders().temporary).parent_path(), machine_.path());
    const std::vector<std::string> made = InMachineTemporary();
    EXPECT_EQ(made.size(), 1u);
    EXPECT_THROW(DataFolder second(options_), StartupError);
    EXPECT_EQ(InMachineTemporary(), made);
  }
  EXPECT_TRUE(InMachineTemporary().empty());

  // As runs that were killed left them, but for the one that goes on.
  for (const char* folder : {"lumora-cache-ended", "lumora-cache-running"}) {
    WriteText(machine_ / folder + "/" + Folders::kTemporaryMark, "");
    WriteText(machine_ / folder + "/sharedImage.png", "shared");
  }
  WriteText(machine_ / "lumora-cache-unmarked/photo.jpg", "the player's own");
  const int running = open((machine_ / "lumora-cache-running").c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_EQ(flock(running, LOCK_EX), 0);
  {
    const DataFolder again(options_);
    EXPECT_EQ(InMachineTemporary().size(), 3u);
  }
  close(running);
  EXPECT_EQ(InMachineTemporary(),
            (std::vector<std::string>{"lumora-cache-running", "lumora-cache-unmarked"}));
  EXPECT_EQ(ReadText(machine_ / "lumora-cache-unmarked/photo.jpg"), "the player's own");

  fs::remove(options_.data_dir + "/cache/holiday.jpg");
  WriteText(options_.data_dir + "/cache/sharedImage.png", "shared");
  EXPECT_EQ(DataFolder(options_).folders().temporary, fs::canonical(options_.data_dir + "/cache"));
  EXPECT_EQ(InMachineTemporary().size(), 2u);
}

}  // namespace
}  // namespace lumora
