/*
 * Checks the list of begun and finished works: what it shows, in which order, and what becomes of
 * works whose files are missing or damaged. Tests make works by playing, through Begin, then
 * tamper with the files on disk at the path SavedWorksList gives, and mostly start the game again
 * so that it meets the damage afresh. A damaged work has to stay in the list and its file
 * unchanged, while a new work may be begun beside it. CellsLeft serves as the measure of whether a
 * work was continued or started anew.
 */
#include <filesystem>

#include "app/game_manager.h"
#include "coloring2d/palette/colors_panel.h"
#include "platform/service.h"
#include "screens/tiles/picture_tile.h"
#include "support/game_test.h"
#include "support/painting.h"

namespace lumora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The disk, counting the reads of each file.
class CountedReads : public DiskFileSystem {
 public:
  Bytes Read(const std::string& path) override {
    // A path not seen before starts at zero, as a new entry of the map does. Failed reads count
    // too, since the count goes up before the disk is asked.
    ++reads[path];
    return DiskFileSystem::Read(path);
  }

  std::map<std::string, int> reads;
};

class MyWorksTest : public GameTest {
 protected:
  // Places of the buttons in the sheet, from the first. They share one control name, so Choose
  // tells them apart by these numbers, and the order here must stay that of the sheet.
  enum SheetButton { kCancel, kDelete, kNew, kContinue };

  void LeavePicture() {
    game().Back();
    AwaitControl("MyWorkButtonClick");
    game().Wait(0.3f);
  }

  // Gives how many cells are left.
  int Begin(const std::string& id, int cells) {
    OpenPicture(game(), id);
    ColourCells(game(), cells);
    // Read before leaving, while the palette of this picture is still there to ask.
    const int left = CellsLeft();
    LeavePicture();
    return left;
  }

  // Needs an open picture: without a count, value() throws and the test fails.
  static int CellsLeft() { return ColorsPanel::Instance().CellsLeft().value(); }

  // Begins fox and cuts its save file short, so that it cannot be read. Gives the file's path.
  std::string DamagedFox() {
    Start();
    Begin("fox", 3);
    SavedWorksList& saves = GameManager::Instance().SavedWorksList();
    const std::string path = saves.GetPathToSave(saves.LastSaveOfImageId("fox").value());
    // The beginning of the file stays, so it is a save broken off midway and not an empty or
    // missing one. Callers start the game again, so that it reads the file as it now is.
    std::filesystem::resize_file(path, 600);
    return path;
  }

  void Choose(SheetButton choice) {
    const Button& button = *ButtonsNamed("OnButtonClick").at(choice);
    game().Tap(PointReaching(button).value());
  }
};

TEST_F(MyWorksTest, ListsWorksNewestFirstAndContinuesThem) {
  Start();
  Press("MyWorkButtonClick");
  EXPECT_TRUE(game().Look().Shows("Nothing in progress"));
  const int left = Begin("strawberry", 3);
  Begin("fox", 1);
  Begin("tulip", 1);
  SavedWorksList& saves = GameManager::Instance().SavedWorksList();
  // Tulip is the newest work, so the damaged one stands first, and fox after it must still load
  // its picture.
  WriteText(saves.GetPathToSave(saves.LastSaveOfImageId("tulip").value()), "damaged");

  Press("MyWorkButtonClick");
  EXPECT_THAT(IdsInView("work"), ElementsAre("tulip", "fox", "strawberry"));
  EXPECT_TRUE(ButtonsNamed("work:fox")[0]->node().Get<PictureTile>()->Loaded());
  Press("SelectListComplete");
  EXPECT_THAT(IdsInView("work"), IsEmpty());
  EXPECT_TRUE(game().Look().Shows("No finished pictures yet"));

  Press("SelectListInProgress");
  game().Tap("work:strawberry");
  AwaitPicture(game());
  EXPECT_EQ(CellsLeft(), left);
  EXPECT_EQ(GameManager::Instance().gameLogEvent.mode, "MyWork");
  FinishPicture(game());
  Press("ReturnToMenu");
  // The work was opened from this tab, so finishing it leads back here and not to the library.
  AwaitPopup("mainMenu_worksTab");
  game().Wait(0.3f);
  EXPECT_THAT(IdsInView("work"), ElementsAre("tulip", "fox"));
  Press("SelectListComplete");
  EXPECT_THAT(IdsInView("work"), ElementsAre("strawberry"));
}

TEST_F(MyWorksTest, AWorkWhoseFileWasAwayIsListedOnceItIsBack) {
  Start();
  Begin("fox", 1);
  SavedWorksList& saves = GameManager::Instance().SavedWorksList();
  const std::string path = saves.GetPathToSave(saves.LastSaveOfImageId("fox").value());
  // The index still knows the work, but its file is gone. Such a work is left out of the list, yet
  // must not be forgotten, or it could not return below.
  std::filesystem::rename(path, path + ".away");
  Press("MyWorkButtonClick");
  EXPECT_THAT(IdsInView("work"), IsEmpty());

  std::filesystem::rename(path + ".away", path);
  Press("LibraryButtonClick");
  Press("MyWorkButtonClick");
  EXPECT_THAT(IdsInView("work"), ElementsAre("fox"));
}

// It stays there, so that the player knows of it, as does its file; the library begins anew.
TEST_F(MyWorksTest, AWorkThatCannotBeReadIsListedAsNotAvailable) {
  const std::string path = DamagedFox();
  const std::string damaged = ReadText(path);
  Start();

  Press("MyWorkButtonClick");
  EXPECT_THAT(IdsInView("work"), ElementsAre("fox"));
  EXPECT_TRUE(game().Look().Shows("Not available"));
  game().Tap("work:fox");
  game().Wait(0.5f);
  EXPECT_TRUE(game().Look().Shows(GameManager::kPictureNotOpened));
  EXPECT_TRUE(game().Look().HasPopup("mainMenu_worksTab"));

  Press("LibraryButtonClick");
  const int left = Begin("fox", 1);
  Press("MyWorkButtonClick");
  // The library did not continue the damaged work but made a second one. Newest stands first, so
  // tile 0 is the readable work and tile 1 the damaged one.
  EXPECT_THAT(IdsInView("work"), ElementsAre("fox", "fox"));
  const auto tiles = ButtonsNamed("work:fox");
  EXPECT_TRUE(tiles[0]->node().Get<PictureTile>()->Loaded());
  EXPECT_FALSE(tiles[1]->node().Get<PictureTile>()->Loaded());
  EXPECT_TRUE(game().Look().Shows("Not available"));
  // Both tiles carry the same control name, so the tap goes to a point of this very tile.
  game().Tap(PointReaching(*tiles[0]).value());
  AwaitPicture(game());
  EXPECT_EQ(CellsLeft(), left);
  // Compared inside EXPECT_TRUE because EXPECT_EQ would print both files' raw bytes on a failure.
  EXPECT_TRUE(ReadText(path) == damaged) << "the damaged file changed";
}

// Its file is read for the list once in the run, not at each showing.
TEST_F(MyWorksTest, AWorkThatCannotBeReadIsNotReadAgainAtEachShowing) {
  const std::string path = DamagedFox();
  Start(Player::Settled, [] { Provide<FileSystem, CountedReads>(); });
  // The cast throws if another file system is in use. The reference stays valid while further
  // files are counted, as a std::map does not move its entries.
  const int& reads = dynamic_cast<CountedReads&>(Service<FileSystem>()).reads[path];
  int after_first = 0;
  for (int showing = 0; showing < 3; ++showing) {
    Press("MyWorkButtonClick");
    EXPECT_TRUE(game().Look().Shows("Not available"));
    if (showing == 0) after_first = reads;
    Press("LibraryButtonClick");
  }
  // Proves that the reads pass through the counter. Without it, zero reads throughout would look
  // like success.
  EXPECT_GT(after_first, 0);
  EXPECT_EQ(reads, after_first);
}

TEST_F(MyWorksTest, TheActionSheetContinuesOrStartsAgainAndDeletesNothing) {
  Start();
  const int left = Begin("strawberry", 3);
  Press("MyWorkButtonClick");

  Press("DrawButtonClick");
  EXPECT_FALSE(ButtonsNamed("OnButtonClick").at(kDelete)->interactable);
  Choose(kCancel);
  Press("DrawButtonClick");
  game().Back();
  game().Wait(0.5f);
  EXPECT_THAT(IdsInView("work"), ElementsAre("strawberry"));

  // Continuing comes first, because starting again makes a newer work. With 100 cells and 3
  // coloured, the first choice opens with 97 left and the second with 100.
  for (const auto& [choice, cells] : {std::pair{kContinue, left}, {kNew, left + 3}}) {
    Press("DrawButtonClick");
    Choose(choice);
    AwaitPicture(game());
    EXPECT_EQ(CellsLeft(), cells);
    LeavePicture();
  }
}

TEST_F(MyWorksTest, DamagedWorksThatTheIndexLacksAreToldApartByTheirFilesNames) {
  Start();
  for (const char* id : {"first", "second"}) {
    // Written straight to the disk, so the index has no entry for them and the file's name is all
    // the list can go by.
    WriteText(GameManager::Instance().SavedWorksList().GetPathToSave(id), "damaged");
  }
  Start();
  Press("MyWorkButtonClick");
  EXPECT_THAT(IdsInView("work"), testing::UnorderedElementsAre("first", "second"));
  EXPECT_TRUE(game().Look().Shows("Not available"));
}

// Its picture is known to the index and kept where the game keeps pictures of its kind, so it
// starts afresh as a readable work of that kind does; the damaged file stays.
TEST_F(MyWorksTest, ADamagedWorkStartsAgainFromItsPicture) {
  const auto open_today = [this] {
    Press("DailyButtonClick");
    // The control's name depends on the picture of the day, so the first one listed is taken.
    const std::string today = ControlsInView("picture:").at(0);
    AwaitLoaded(today);
    game().Tap(today);
  };
  const auto open_photo = [this] {
    PickPhotoFromGallery();
    game().Tap("OkButtonClick");
  };
  const auto open_event_picture = [this] {
    Press("chip:Event");
    Press("LoadMapEvent");
    AwaitScene("MapEvent");
    AwaitControl("Back");
    game().Tap("element:1");
  };
  const std::pair<const char*, std::function<void()>> rows[] = {
      {"catalogue", [this] { Press("picture:fox"); }},
      {"daily", open_today},
      {"photo", open_photo},
      {"event", open_event_picture}};
  for (const auto& [kind, open] : rows) {
    SCOPED_TRACE(kind);
    // The game is closed before its folder is deleted, so that it cannot write there in between.
    // Each kind then starts with no works, which makes the save taken below the only one.
    Quit();
    std::filesystem::remove_all(data_.path());
    Start();
    open();
    AwaitPicture(game());
    const int fresh = CellsLeft();
    ColourCells(game(), 3);
    LeavePicture();
    SavedWorksList& saves = GameManager::Instance().SavedWorksList();
    const std::string path = saves.GetPathToSave(saves.GetSaves().at(0));
    // Half of whatever size it has, as saves of the different kinds need not be equally long.
    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
    const std::string damaged = ReadText(path);
    Start();

    Press("MyWorkButtonClick");
    const std::vector<std::string> works = IdsInView("work");
    ASSERT_EQ(works.size(), 1u);
    EXPECT_TRUE(game().Look().Shows("Not available"));
    Press("DrawButtonClick");
    EXPECT_FALSE(ButtonsNamed("OnButtonClick").at(kDelete)->interactable);
    Choose(kNew);
    game().Wait(0.5f);
    // A refusal is noted and the next kind is tried. Waiting for the picture would be in vain, and
    // a fatal check would skip the remaining kinds.
    if (game().Look().Shows(GameManager::kPictureNotOpened)) {
      ADD_FAILURE() << "it says: " << GameManager::kPictureNotOpened;
      continue;
    }
    AwaitPicture(game());
    // All cells are open again, not `fresh` less the 3 coloured before the damage.
    EXPECT_EQ(CellsLeft(), fresh);
    EXPECT_TRUE(game().Look().Shows("0%"));
    EXPECT_EQ(GameManager::Instance().gameLogEvent.mode, "MyWork");
    ColourCells(game(), 1);
    LeavePicture();
    Press("MyWorkButtonClick");
    // The new work is listed under the same picture id, beside the damaged one and not in its
    // place.
    EXPECT_THAT(IdsInView("work"), ElementsAre(works[0], works[0]));
    EXPECT_TRUE(ReadText(path) == damaged) << "the damaged file changed";
  }
}

}  // namespace
}  // namespace lumora
