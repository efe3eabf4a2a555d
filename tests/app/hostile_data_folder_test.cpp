/*
 * Starts the real game on data folders prepared with links, hard links, pipes, folders and huge
 * files where its own files belong, then plays a little and compares the surroundings before and
 * after. Each case builds its trap in an emptied data folder, next to a fresh outside folder that
 * stands for the player's other files. The game must still reach the library, open a picture and
 * take colours, and its messages about lost progress or unsaved work must appear exactly where a
 * case expects them. A last test removes the data folder under a running game.
 */
#include <sys/stat.h>

#include <filesystem>

#include "app/game_manager.h"
#include "platform/preferences.h"
#include "soak/soak_test.h"
#include "support/painting.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

// Every file below a folder with a hash of its content, links and pipes as what they are.
std::string Contents(const std::string& folder) {
  // The type comes from symlink_status, which does not follow links, and the iterator does not
  // enter linked folders. Only regular files are read, since opening a pipe would wait for a
  // writer.
  std::string seen;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const fs::file_type type = entry.symlink_status().type();
    const std::string content = type == fs::file_type::regular ? ReadText(entry.path()) : "";
    seen += fmt::format("{} {} {:x}\n", entry.path().string(), int(type),
                        std::hash<std::string>()(content));
  }
  return seen;
}

// A failed ASSERT returns from this helper only, not from the test that called it.
void Fifo(const std::string& path) {
  fs::create_directories(fs::path(path).parent_path());
  ASSERT_EQ(mkfifo(path.c_str(), 0666), 0);
}

// Growing an empty file this way writes no data, so on file systems with sparse files 64ull << 30
// gives a file of 64 GiB that takes up hardly any disk space.
void HugeSparseFile(const std::string& path, uint64_t size) {
  WriteText(path, "");
  fs::resize_file(path, size);
}

using HostileDataFolderTest = PlainGameTest;

// Whatever was put into the data folder, the game reaches the library and keeps playing, and
// nothing outside its own files changes: not a folder or a file the data folder links to, nor a
// folder of the player's own.
TEST_F(HostileDataFolderTest, TheGameStartsAndChangesNothingOutsideItsFiles) {
  struct Case {
    const char* name;
    std::function<void(const TempDir& outside)> make;
    // The player hears that their stored progress, or a work they left, could not be kept.
    bool progress_lost = false;
    bool save_fails = false;
  };
  const Case cases[] = {
      {"the cache linked away",
       [&](const TempDir& outside) {
         // Emptying the cache through this link would delete the outside file.
         fs::create_directory_symlink(outside.path(), data_ / "cache");
       }},
      {"a folder of the player's own named cache",
       [&](const TempDir&) { WriteText(data_ / "cache/holiday.jpg", "the player's own"); }},
      {"the log and the analytics linked away",
       [&](const TempDir& outside) {
         fs::create_directories(data_ / "logs");
         fs::create_symlink(outside / "file", data_ / "logs/lumora.log");
         fs::create_symlink(outside / "file", data_ / "analytics.jsonl");
       }},
      {"the log and the analytics hard-linked to a file outside",
       [&](const TempDir& outside) {
         // A hard link looks like any regular file, so a check for symbolic links does not notice
         // it. Writing in place would change the outside file too.
         fs::create_directories(data_ / "logs");
         fs::create_hard_link(outside / "file", data_ / "logs/lumora.log");
         fs::create_hard_link(outside / "file", data_ / "analytics.jsonl");
       }},
      {"a work's history hard-linked to a file outside",
       [&](const TempDir& outside) {
         // A real history is needed here, so the game runs once and must quit before the main run
         // starts. That run colours the same picture again, and the outside name of the history
         // must keep its old content.
         Start();
         Press(fmt::format("picture:{}", k2D));
         AwaitPicture(game());
         ColourCells(game(), 2);
         game().Back();
         AwaitControl("LibraryButtonClick");
         Quit();
         for (const auto& entry : fs::directory_iterator(data_ / "Worked")) {
           if (entry.path().extension() == ".his") {
             fs::create_hard_link(entry.path(), outside / entry.path().filename());
           }
         }
       }},
      {"the folders of the saves, downloads, daily pictures and log linked away",
       [&](const TempDir& outside) {
         // Here whole folders lead outside, the one for saved works among them, so the work cannot
         // be stored and the player has to be told.
         for (const char* file : {"Worked/swl.swl", "Downloaded/images.xml",
                                  "DailyImages/dailyimage.bin", "logs/lumora.log"}) {
           WriteText(outside / file, "the player's own");
           const fs::path folder = fs::path(file).parent_path();
           fs::create_directory_symlink(outside / folder, data_ / folder);
         }
       },
       /*progress_lost=*/false, /*save_fails=*/true},
      {"the preferences linked to a database of the player's own",
       [&](const TempDir& outside) {
         // The temporary object closes the database at the end of the statement, before the link
         // to it is made.
         SqlitePreferences(outside / "own.db").Set("the player's", "own");
         fs::create_symlink(outside / "own.db", data_ / "preferences.db");
       },
       /*progress_lost=*/true},
      {"the preferences' journals linked away",
       [&](const TempDir& outside) {
         // SQLite keeps its write-ahead log and shared memory under these names beside the
         // database, so opening the preferences could write through the links.
         fs::create_symlink(outside / "file", data_ / "preferences.db-wal");
         fs::create_symlink(outside / "file", data_ / "preferences.db-shm");
       }},
      {"the preferences and their journals hard-linked to files of the player's own",
       [&](const TempDir& outside) {
         SqlitePreferences(outside / "own.db").Set("the player's", "own");
         fs::create_hard_link(outside / "own.db", data_ / "preferences.db");
         for (const char* suffix : {"-wal", "-shm", "-journal"}) {
           WriteText(outside / suffix, "the player's own");
           fs::create_hard_link(outside / suffix, data_ / (std::string("preferences.db") + suffix));
         }
       },
       /*progress_lost=*/true},
      {"folders in place of the preferences' journals",
       [&](const TempDir&) {
         // The inner folder keeps each of these from being removed as a file or as an empty
         // folder.
         for (const char* suffix : {"-wal", "-shm", "-journal"}) {
           fs::create_directories(data_ / (std::string("preferences.db") + suffix + "/inside"));
         }
       }},
      {"a folder in place of the preferences",
       [&](const TempDir&) { fs::create_directories(data_ / "preferences.db/inside"); },
       /*progress_lost=*/true},
      {"a pipe in place of the preferences",
       [&](const TempDir&) { Fifo(data_ / "preferences.db"); },
       /*progress_lost=*/true},
      // SQLite would fail to write the database at every start.
      {"a pipe beside the preferences",
       [&](const TempDir&) { Fifo(data_ / "preferences.db-shm"); }},
      {"a huge index",
       [&](const TempDir&) { HugeSparseFile(data_ / "Worked/swl.swl", 64ull << 30); }},
      {"a huge catalogue",
       [&](const TempDir&) { HugeSparseFile(data_ / "Downloaded/images.xml", 3ull << 30); }},
      {"a pipe in place of the log", [&](const TempDir&) { Fifo(data_ / "logs/lumora.log"); }},
      {"a pipe in place of the catalogue's temporary file",
       [&](const TempDir&) { Fifo(data_ / "Downloaded/images.xml.tmp"); }},
  };
  for (const Case& hostile : cases) {
    SCOPED_TRACE(hostile.name);
    // No game may still be running on the folder when it is wiped for the next case.
    Quit();
    fs::remove_all(data_.path());
    fs::create_directory(data_.path());
    TempDir outside;
    WriteText(outside / "file", "the player's own");
    hostile.make(outside);
    // Taken after the case has built its trap, so the files it placed outside count as the state
    // to keep.
    const std::string before = Contents(outside.path());
    // A linked cache does not count here, because the comparison of the outside folder covers its
    // target. A real one must come through the run unchanged.
    const bool own_cache = fs::symlink_status(data_ / "cache").type() == fs::file_type::directory;
    const std::string cache = own_cache ? Contents(data_ / "cache") : "";

    Start();
    AwaitControl(fmt::format("picture:{}", k2D));
    // Comparing with the flag also fails a case in which the message appears though nothing was
    // lost.
    EXPECT_EQ(game().Look().Shows(GameManager::kProgressNotRead), hostile.progress_lost);
    Press(fmt::format("picture:{}", k2D));
    AwaitPicture(game());
    ColourCells(game(), 2);
    // Where saving should work, this wait is expected to run out without the message.
    EXPECT_EQ(game().WaitUntil([&] { return game().Look().Shows(GameManager::kWorkNotSaved); }, 1),
              hostile.save_fails);
    game().Back();
    AwaitControl("LibraryButtonClick");
    EXPECT_EQ(Contents(outside.path()), before);
    if (own_cache) {
      EXPECT_EQ(Contents(data_ / "cache"), cache);
    }
    // The game has to let go of the database before the test opens it.
    Quit();
    // What the player has in play is stored in a database of the game's own.
    EXPECT_TRUE(SqlitePreferences(data_ / "preferences.db").Get("count_play_picture"));
  }
}

// As when the drive of the data folder was unplugged: the game makes no new data folder in its
// place, and the player hears that their work was not saved.
TEST_F(HostileDataFolderTest, ADataFolderThatHasGoneIsNotMadeAgain) {
  Start();
  Press(fmt::format("picture:{}", k2D));
  AwaitPicture(game());
  ColourCells(game(), 2);
  // One pause passes while the folder still stands, so the later pause is the first to find it
  // missing.
  game().SetPaused(true);
  game().SetPaused(false);
  fs::remove_all(data_.path());

  ColourCells(game(), 2);
  game().Back();
  AwaitControl("LibraryButtonClick");
  EXPECT_TRUE(game().WaitUntil([&] { return game().Look().Shows(GameManager::kWorkNotSaved); }, 1));
  // Pausing and a further wait give the game more chances to write, and none of them may bring the
  // folder back.
  game().SetPaused(true);
  game().SetPaused(false);
  game().Wait(1);
  EXPECT_FALSE(fs::exists(data_.path()));
}

}  // namespace
}  // namespace lumora
