#include <sys/resource.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "app/game_manager.h"
#include "app/scene_names.h"
#include "app/serializer/serializer.h"
#include "data/preferences/game_data.h"
#include "data/preferences/pref.h"
#include "data/records/photo_info.h"
#include "data/storage/game_paths_config.h"
#include "data/storage/safe_paths.h"
#include "platform/preferences.h"
#include "platform/service.h"
#include "rewards/boosters/boosters.h"
#include "screens/menu/main_menu.h"
#include "screens/tiles/picture_tile.h"
#include "screens/widgets/popup.h"
#include "soak/faulty_file_system.h"
#include "soak/full_disk.h"
#include "soak/progress.h"
#include "soak/soak_test.h"
#include "support/painting.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

// The disk, where the folder of the saves cannot be made.
class NoSavesFolder : public DiskFileSystem {
 public:
  NoSavesFolder() : DiskFileSystem(Service<Folders>()) {}
  void CreateFolder(const std::string& path) override {
    if (path.ends_with("/Worked/")) throw FileError(path + ": Input/output error");
    DiskFileSystem::CreateFolder(path);
  }
};

// A disk so full that a whole file no longer fits, though a line added to one still does, nor
// one that ends with `suffix` while the others still do.
class FullDisk : public DiskFileSystem {
 public:
  explicit FullDisk(const bool& full, std::string suffix = "")
      : DiskFileSystem(Service<Folders>()), full_(full), suffix_(std::move(suffix)) {}
  void Write(const std::string& path, ByteView content) override {
    if (full_ && path.ends_with(suffix_)) throw FileError(path + ": No space left on device");
    DiskFileSystem::Write(path, content);
  }

 private:
  const bool& full_;
  std::string suffix_;
};

// The disk, where a whole file still fits but nothing can be added to one.
class NoRoomToAppend : public FullDiskFileSystem {
 public:
  using FullDiskFileSystem::FullDiskFileSystem;
  void Write(const std::string& path, ByteView content) override {
    DiskFileSystem::Write(path, content);
  }
};

// While one lives, no file of the process may grow beyond that many bytes.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &before_);
    rlimit limit = before_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before_); }

 private:
  rlimit before_{};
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

// While the disk fails, the earlier files stand and the player hears of it once while colouring
// and again when the game is minimised; the next save that the disk lets through keeps all that
// was coloured.
TEST_F(FailedSavesTest, APlayerIsToldOnceWhileColouringThatTheirWorkWasNotSaved) {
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
  ColourCells(game(), 1);
  EXPECT_FALSE(IsTold());
  EXPECT_FALSE(game().WaitUntil([this] { return IsTold(); }, 31)) << "told again at an autosave";
  ColourAndPause(0);
  EXPECT_TRUE(IsTold()) << "not told when minimised";
  failing_ = false;
  EXPECT_TRUE(SavedFiles() == saved) << "the earlier files changed";

  game().Wait(4);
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

// Steps that could not be added to the history are told as a work that was not saved, are kept
// when the picture is left, and reach the file in their order once there is room.
TEST_F(FailedSavesTest, StepsThatCouldNotBeAddedToTheHistoryWaitForRoom) {
  Start(Player::Settled,
        [this] { Provide<FileSystem, NoRoomToAppend>([this] { return failing_; }); });
  Open();
  ColourAndPause(2);
  failing_ = true;
  ColourAndPause(3);
  EXPECT_TRUE(IsTold());
  ColourCells(game(), 1);
  game().Back();
  AwaitControl("LibraryButtonClick");
  game().Wait(0.5f);
  EXPECT_TRUE(IsTold());
  const auto work = GameManager::Instance().SavedWorksList().GetWork(WorkId());
  ASSERT_TRUE(work && work->History2()) << "its steps were dropped";
  const std::vector<HistoryStep> in_play = work->History2()->Steps;

  failing_ = false;
  game().SetPaused(true);
  game().SetPaused(false);
  const std::string history = ReadText(SavedWorksList::GetPathToSave(WorkId()) + ".his");
  EXPECT_EQ(ParseHistory(history), in_play) << history;
  ExpectWorksAfterRestart({{WorkId(), 6}});
}

// A limit on the size of files fails a write as a full disk does, in place of ending the game.
TEST_F(FailedSavesTest, AFileSizeLimitIsOneMoreFailedWrite) {
  Start();
  Open();
  ColourAndPause(2);
  const std::string saved = SavedFiles();
  {
    const FileSizeLimit limit(64);
    ColourAndPause(2);
    EXPECT_TRUE(IsTold());
    EXPECT_TRUE(SavedFiles() == saved) << "the earlier files changed";
  }
  game().Wait(4);
  ColourAndPause(0);
  EXPECT_FALSE(IsTold());
  ExpectWorksAfterRestart({{WorkId(), 4}});
}

// A disk that fills up at one moment of play and has room again once the player is done there.
class FullDiskTest : public GameTest {
 protected:
  enum Moment { FirstCell, Colouring, Minimising, Leaving, DailyTap };

  // The game closes on the disk, which needs this fixture.
  ~FullDiskTest() override { Quit(); }

  void StartOnTheDisk() {
    Start(Player::Settled,
          [this] { Provide<FileSystem, FullDiskFileSystem>([this] { return full_; }); });
  }

  // Shows the message within a second, and until it has gone.
  bool Told(const std::string& message) {
    if (!game().WaitUntil([&] { return game().Look().Shows(message); }, 1)) return false;
    game().Wait(Popup::kMomentSeconds);
    return true;
  }

  std::string WorkOf(const std::string& picture) {
    return GameManager::Instance().SavedWorksList().LastSaveOfImageId(picture).value_or("");
  }

  // The cells of a picture's last work and the steps of its history, as the files hold them.
  std::pair<int, int> Saved(const std::string& picture) {
    const auto work = SavedWorksList::LoadById(WorkOf(picture));
    if (!work) return {0, 0};
    const std::string history = ReadText(work->FullFileName() + ".his");
    return {ColouredCells(*work), int(ParseHistory(history).size())};
  }

  int StoredGems() {
    const auto gems = SqlitePreferences(data_ / "preferences.db").Get("amount_gem");
    return gems ? std::get<int>(*gems) : 0;
  }

  bool full_ = false;
  DatabaseFault fault_ = DatabaseFault::None;
  // Only the disk's files that end with .bin are full.
  bool lists_only_ = false;
  FullDiskForDatabases databases_{
      [this] { return full_ && !lists_only_ ? DatabaseFault::Full : fault_; }};
};

// Each row fills the disk at its moment: the player hears of it at the first save that fails and
// each time they leave colouring behind, and once there is room again the next save of any work
// keeps all that was coloured and every gem.
TEST_F(FullDiskTest, WhatWasPlayedOnAFullDiskIsKeptOnceThereIsRoom) {
  const std::pair<Moment, const char*> rows[] = {{FirstCell, "the first cell of a new work"},
                                                 {Colouring, "while colouring"},
                                                 {Minimising, "on minimising"},
                                                 {Leaving, "on leaving"},
                                                 {DailyTap, "a daily tap"}};
  for (const auto& [moment, name] : rows) {
    SCOPED_TRACE(name);
    Quit();
    fs::remove_all(data_.path());
    StartOnTheDisk();
    const int gems = GameData::Gem;
    const auto at = [&, moment = moment](Moment now) {
      if (now == moment) full_ = true;
    };
    // Told at the first save that fails, and at every leaving of colouring that no save holds.
    const auto expect_told = [&, moment = moment](Moment now) {
      const bool leaves = now == Minimising || now == Leaving;
      EXPECT_EQ(Told(GameManager::kWorkNotSaved), now == moment || (leaves && moment <= now))
          << "at moment " << int(now);
    };

    Press("picture:fox");
    AwaitPicture(game());
    at(FirstCell);
    ColourCells(game(), 3);
    expect_told(FirstCell);

    at(Colouring);
    ColourCells(game(), 3);
    game().Wait(31);
    expect_told(Colouring);

    at(Minimising);
    game().SetPaused(true);
    game().SetPaused(false);
    expect_told(Minimising);

    ColourCells(game(), 3);
    at(Leaving);
    game().Back();
    AwaitControl("LibraryButtonClick");
    expect_told(Leaving);

    at(DailyTap);
    Press("DailyButtonClick");
    const std::string today = ControlsInView("picture:").at(0);
    AwaitLoaded(today);
    game().Tap(today);
    EXPECT_TRUE(Told(GameManager::kPictureNotOpened));
    EXPECT_EQ(World::Get().SceneName(), "Home");
    // After the first failure, which it would tell of itself.
    GameData::Gem = gems + 9;

    // Opened again, the work goes on from where it was left, not from its file.
    Press("LibraryButtonClick");
    Press("picture:fox");
    AwaitPicture(game());
    ColourCells(game(), 1);
    const int coloured = RecountOpenPicture().value().coloured;
    EXPECT_EQ(coloured, 10);
    game().Back();
    AwaitControl("LibraryButtonClick");
    EXPECT_TRUE(Told(GameManager::kWorkNotSaved));

    // The next save of any work, here the first cell of another, keeps what the full disk held up.
    full_ = false;
    Press("picture:strawberry");
    AwaitPicture(game());
    ColourCells(game(), 1);
    EXPECT_EQ(Saved("fox"), std::pair(coloured, coloured));
    EXPECT_EQ(StoredGems(), gems + 9);

    Quit();
    StartOnTheDisk();
    EXPECT_EQ(Saved("fox"), std::pair(coloured, coloured));
    EXPECT_EQ(Saved("strawberry"), std::pair(1, 1));
    EXPECT_EQ(GameData::Gem, gems + 9);
  }
}

// A work held up when its picture was left is written once there is room, with no save of any
// work between: at the next pause, or at close when the game was minimised on the full disk.
TEST_F(FullDiskTest, AWorkHeldUpOutsideItsPictureIsWrittenAtAPauseOrAtClose) {
  const std::pair<bool, const char*> rows[] = {{false, "at a pause"},
                                               {true, "at close, while minimised"}};
  for (const auto& [at_close, name] : rows) {
    SCOPED_TRACE(name);
    Quit();
    full_ = false;
    fs::remove_all(data_.path());
    StartOnTheDisk();
    Press("picture:fox");
    AwaitPicture(game());
    ColourCells(game(), 2);
    full_ = true;
    ColourCells(game(), 3);
    game().Back();
    AwaitControl("LibraryButtonClick");
    EXPECT_TRUE(Told(GameManager::kWorkNotSaved));
    EXPECT_LT(Saved("fox").first, 5) << "written on the full disk";

    if (at_close) {
      game().SetPaused(true);
      full_ = false;
    } else {
      full_ = false;
      game().SetPaused(true);
      game().SetPaused(false);
      EXPECT_EQ(Saved("fox"), std::pair(5, 5));
    }
    Quit();
    StartOnTheDisk();
    EXPECT_EQ(Saved("fox"), std::pair(5, 5));
  }
}

// Gems claimed on a full disk: the player hears of it at once and at every minimise and leave, and
// every pause once there is room writes them, also one in the same clock second as the last.
TEST_F(FullDiskTest, StoredValuesThatAFullDiskHeldUpAreToldAndWrittenAtEveryPause) {
  StartOnTheDisk();
  const int gems = GameData::Gem;
  game().SetPaused(true);
  game().SetPaused(false);
  full_ = true;
  GameData::Gem = gems + 9;
  full_ = false;
  game().SetPaused(true);
  EXPECT_EQ(StoredGems(), gems + 9) << "not written at a pause in the same second";
  game().SetPaused(false);

  full_ = true;
  GameData::Gem = gems + 18;
  EXPECT_TRUE(Told(GameManager::kWorkNotSaved)) << "at the failure";
  game().SetPaused(true);
  game().SetPaused(false);
  EXPECT_TRUE(Told(GameManager::kWorkNotSaved)) << "on minimising";
  Press("picture:fox");
  AwaitPicture(game());
  game().Back();
  AwaitControl("LibraryButtonClick");
  EXPECT_TRUE(Told(GameManager::kWorkNotSaved)) << "on leaving a picture";
  full_ = false;
  game().SetPaused(true);
  EXPECT_EQ(StoredGems(), gems + 18);
  game().SetPaused(false);
  Quit();
  StartOnTheDisk();
  EXPECT_EQ(GameData::Gem, gems + 18);
}

// A store that cannot be read at the start is not taken for lost: the player hears that their
// progress cannot be saved, and once it can be read, what it holds is in play, and nothing in it
// was written over by what was never read.
TEST_F(FullDiskTest, AStoreThatCannotBeReadAtTheStartIsReadOnceItCanBe) {
  const std::pair<const char*, DatabaseFault> rows[] = {{"a failed read", DatabaseFault::ReadError},
                                                        {"no inodes", DatabaseFault::NoInodes}};
  for (const auto& [name, failure] : rows) {
    SCOPED_TRACE(name);
    Quit();
    fault_ = DatabaseFault::None;
    fs::remove_all(data_.path());
    StartOnTheDisk();
    GameData::Gem = 9;
    const int fills = GameData::FillCount;
    const std::string uid = GameData::Uid();
    const std::string first_launch = PrefsWrapper::Get<std::string>("first_launch");
    Quit();

    fault_ = failure;
    StartOnTheDisk();
    EXPECT_TRUE(Told(GameManager::kWorkNotSaved));
    EXPECT_FALSE(game().Look().Shows(GameManager::kProgressNotRead));
    // Earned while what was stored could not be read: it adds to that.
    GameData::Gem += 12;
    Boosters::Grant(TypeBooster::BUCKET, 3);
    GameData::Unlock("premium");
    game().SetPaused(true);
    game().SetPaused(false);
    EXPECT_TRUE(Told(GameManager::kWorkNotSaved)) << "on minimising";

    fault_ = DatabaseFault::None;
    game().Wait(1);
    game().SetPaused(true);
    game().SetPaused(false);
    EXPECT_EQ(GameData::Gem, 21);
    EXPECT_EQ(GameData::FillCount, fills + 3);
    game().Wait(0.5f);
    EXPECT_FALSE(game().Look().Shows(GameManager::kWorkNotSaved));
    EXPECT_TRUE(game().Look().Shows("21")) << "the balance in sight is not the one read";
    Quit();

    StartOnTheDisk();
    EXPECT_EQ(GameData::Gem, 21);
    EXPECT_EQ(GameData::FillCount, fills + 3);
    EXPECT_TRUE(GameData::IsUnlocked("premium"));
    EXPECT_EQ(GameData::Uid(), uid);
    EXPECT_EQ(PrefsWrapper::Get<std::string>("first_launch"), first_launch);
  }
}

// A first start on a full disk leaves no store behind that a later start takes for one that was
// lost: nothing was stored, so nothing could be read.
TEST_F(FullDiskTest, AFirstStartOnAFullDiskLeavesNoStoreThatLooksLost) {
  Quit();
  fs::remove_all(data_.path());
  full_ = true;
  StartOnTheDisk();
  EXPECT_TRUE(Told(GameManager::kWorkNotSaved));
  Quit();
  full_ = false;
  StartOnTheDisk();
  game().Wait(1);
  EXPECT_FALSE(game().Look().Shows(GameManager::kProgressNotRead));
  EXPECT_FALSE(fs::exists(data_ / "preferences.db.damaged"));
}

// With room for a daily or a photo picture but not for the list of those begun, the player hears
// of it at once and on leaving, and the list is written once there is room: after a restart the
// work can still be started again from its picture.
TEST_F(FullDiskTest, AListThatCouldNotBeWrittenIsWrittenOnceThereIsRoom) {
  struct Row {
    const char* name;
    // Opens the picture, and gives its id.
    std::function<std::string()> open;
    // The ids in the list's file.
    std::function<std::vector<std::string>()> listed;
  };
  const auto ids = [](const auto& items) {
    std::vector<std::string> ids;
    for (const auto& item : items) ids.push_back(item.Id);
    return ids;
  };
  const Row rows[] = {
      {"a daily picture",
       [this] {
         Press("DailyButtonClick");
         game().WaitUntil([this] { return !ControlsInView("picture:").empty(); }, 3);
         const std::string today = ControlsInView("picture:").at(0);
         AwaitLoaded(today);
         full_ = true;
         game().Tap(today);
         return today.substr(std::strlen("picture:"));
       },
       [&] { return ids(SavedWorksList::ReadDailyImages()); }},
      {"a photo",
       [this] {
         PickPhotoFromGallery();
         full_ = true;
         game().Tap("OkButtonClick");
         AwaitPicture(game());
         return MainMenu::ImageId();
       },
       [&] {
         return ids(Serializer::LoadFromFile<std::vector<PhotoInfo>>(data_ / "MyArt/myphotos.bin")
                        .value_or(std::vector<PhotoInfo>()));
       }},
  };
  const auto told = [this] { return Told(GameManager::kWorkNotSaved); };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Quit();
    full_ = false;
    fs::remove_all(data_.path());
    lists_only_ = true;
    Start(Player::Settled, [this] { Provide<FileSystem, FullDisk>(full_, ".bin"); });
    const std::string id = row.open();
    AwaitPicture(game());
    EXPECT_TRUE(told()) << "at the failure";
    ColourCells(game(), 2);
    game().Back();
    AwaitControl("LibraryButtonClick");
    EXPECT_TRUE(told()) << "on leaving";
    EXPECT_THAT(row.listed(), testing::Not(testing::Contains(id)));
    EXPECT_TRUE(GameManager::Instance().SavedWorksList().ListedPicture(id)) << "not in play";

    full_ = false;
    game().Wait(1);
    game().SetPaused(true);
    game().SetPaused(false);
    EXPECT_THAT(row.listed(), testing::Contains(id));
    EXPECT_FALSE(Told(GameManager::kWorkNotSaved));
    Quit();
    Start(Player::Settled);
    EXPECT_TRUE(GameManager::Instance().SavedWorksList().ListedPicture(id)) << "after a restart";
  }
}

// Wherever leaving a picture leads, the player hears there, once it is in view, that what they
// coloured last was lost.
TEST_F(FullDiskTest, LeavingAPictureOnAFullDiskIsToldWhereItLeads) {
  struct Row {
    const char* name;
    std::function<void()> open;
    std::string leave;
    // A control of the scene that leaving leads to, within reach once nothing covers it.
    const char* in_view;
    // The player heard of the full disk while colouring, on minimising, so leaving's save is not
    // its first failure.
    bool told_before = false;
  };
  const auto open_event_picture = [this] {
    Press("chip:Event");
    Press("LoadMapEvent");
    AwaitScene(kMapScene);
    AwaitControl("Back");
    game().Tap("element:1");
  };
  const Row rows[] = {
      {"a map-event picture, for the map", open_event_picture, "BackButtonClick", "Back"},
      {"a map-event picture, by the back key", open_event_picture, "", "chip:Event"},
      {"a 3D picture", [this] { Press("picture:gift_box"); }, "BackButtonClick", "chip:Event"},
      {"a 3D picture, by the back key", [this] { Press("picture:gift_box"); }, "", "chip:Event"},
      {"a 3D picture, told before", [this] { Press("picture:gift_box"); }, "BackButtonClick",
       "chip:Event", true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Quit();
    full_ = false;
    fs::remove_all(data_.path());
    StartOnTheDisk();
    row.open();
    AwaitPicture(game());
    ColourCells(game(), 3);
    full_ = true;
    ColourCells(game(), 2);
    if (row.told_before) {
      game().SetPaused(true);
      game().SetPaused(false);
      EXPECT_TRUE(Told(GameManager::kWorkNotSaved));
      ColourCells(game(), 1);
    }
    if (row.leave.empty()) {
      game().Back();
    } else {
      game().Tap(row.leave);
    }
    AwaitControl(row.in_view);
    const auto told = [this] { return game().Look().Shows(GameManager::kWorkNotSaved); };
    EXPECT_TRUE(game().WaitUntil(told, 1));
    game().Wait(Popup::kMomentSeconds - 1);
    EXPECT_TRUE(told()) << "gone before the player could read it";
  }
}

}  // namespace
}  // namespace lumora
