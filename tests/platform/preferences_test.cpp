#include "platform/preferences.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>

#include "soak/full_disk.h"
#include "support/paths.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

using Value = Preferences::Value;

TEST(PreferencesDeathTest, AWrittenValueSurvivesAKill) {
  const TempDir folder;
  const auto write_and_die = [&] {
    SqlitePreferences preferences(folder / "p.db");
    preferences.Set("number", 7);
    preferences.Set("text", "7");
    std::raise(SIGKILL);
  };
  EXPECT_EXIT(write_and_die(), testing::KilledBySignal(SIGKILL), "");

  SqlitePreferences preferences(folder / "p.db");
  EXPECT_EQ(preferences.Get("number"), Value(7));
  EXPECT_EQ(preferences.Get("text"), Value("7"));
  EXPECT_EQ(preferences.Get("absent"), std::nullopt);
}

TEST(Preferences, ADamagedDatabaseIsSetAside) {
  const TempDir folder;
  const std::string path = folder / "p.db";
  SqlitePreferences(path).Set("gems", 5);
  const std::string sound = ReadText(path);

  EXPECT_FALSE(SqlitePreferences(path).WereLost());

  // Not a database at all, one whose table is overwritten, and an empty file.
  for (const std::string& damaged :
       {std::string(5000, 'x'), sound.substr(0, 4096) + std::string(sound.size() - 4096, 'x'),
        std::string()}) {
    WriteText(path, damaged);
    {
      SqlitePreferences preferences(path);
      EXPECT_TRUE(preferences.WereLost());
      EXPECT_EQ(preferences.Get("gems"), std::nullopt);
      preferences.Set("gems", 9);
    }
    EXPECT_EQ(SqlitePreferences(path).Get("gems"), Value(9));
    EXPECT_EQ(ReadText(path + ".damaged"), damaged);
  }
}

// Set again to the same value or not, a value whose write failed lands once the disk has room:
// at the next write, of an unchanged value too, when held-up values are written, or when closed.
TEST(Preferences, AWriteThatFailedLandsAtTheNextWriteOrWhenClosed) {
  bool full = false;
  const FullDiskForDatabases disk([&] { return full; });
  const std::pair<const char*, std::function<void(Preferences&)>> rows[] = {
      {"the next write", [](Preferences& preferences) { preferences.Set("sounds", "1"); }},
      {"an unchanged value", [](Preferences& preferences) { preferences.Set("clock", 3); }},
      {"the held-up values", [](Preferences& preferences) { preferences.WriteHeldUp(); }},
      {"closed", nullptr}};
  for (const auto& [name, write] : rows) {
    SCOPED_TRACE(name);
    const TempDir folder;
    const std::string path = folder / "p.db";
    {
      SqlitePreferences preferences(path);
      int told = 0;
      Object owner;
      preferences.OnNotStored.Add(&owner, [&] { ++told; });
      preferences.Set("gems", 2);
      preferences.Set("clock", 3);
      EXPECT_FALSE(preferences.IsHeldUp());
      full = true;
      preferences.Set("gems", 9);
      preferences.Set("gems", 9);
      preferences.Set("magic", 1);
      EXPECT_EQ(told, 1) << "told at the first failure alone";
      EXPECT_TRUE(preferences.IsHeldUp());
      EXPECT_EQ(preferences.Get("gems"), Value(9));
      EXPECT_EQ(SqlitePreferences(path).Get("gems"), Value(2));
      full = false;
      if (write) {
        write(preferences);
        EXPECT_FALSE(preferences.IsHeldUp());
        EXPECT_EQ(SqlitePreferences(path).Get("gems"), Value(9));
      }
    }
    EXPECT_EQ(SqlitePreferences(path).Get("gems"), Value(9));
    EXPECT_EQ(SqlitePreferences(path).Get("magic"), Value(1));
  }
}

// What the game shows as bought or earned outlives a power cut: every byte is synced at once.
TEST(Preferences, AWrittenValueIsSynced) {
  const FullDiskForDatabases disk([] { return false; });
  const TempDir folder;
  SqlitePreferences preferences(folder / "p.db");
  for (int gems = 1; gems <= 3; ++gems) {
    preferences.Set("gems", gems);
    EXPECT_TRUE(FullDiskForDatabases::AllSynced()) << "after " << gems;
  }
}

// A store that could not be opened or read is not lost: nothing is taken from it, nothing is
// written over it, and it is read again at the next write, before anything is written.
TEST(Preferences, AStoreThatCouldNotBeReadIsReadBeforeAnythingIsWritten) {
  const std::pair<const char*, DatabaseFault> rows[] = {{"a failed read", DatabaseFault::ReadError},
                                                        {"no inodes", DatabaseFault::NoInodes},
                                                        {"a full disk", DatabaseFault::Full}};
  DatabaseFault fault = DatabaseFault::None;
  const FullDiskForDatabases disk([&] { return fault; });
  for (const auto& [name, failure] : rows) {
    SCOPED_TRACE(name);
    const TempDir folder;
    const std::string path = folder / "p.db";
    {
      SqlitePreferences stored(path);
      stored.Set("gems", 9);
      stored.Set("fills", 5);
      stored.Set("uid", "mine");
      stored.Set("unlocked", "a\n");
    }
    const std::string before = ReadText(path);
    {
      fault = failure;
      SqlitePreferences preferences(path);
      EXPECT_FALSE(preferences.WereLost());
      // As a first start would, on what it could read.
      if (!preferences.Get("gems")) preferences.Set("gems", 0);
      preferences.Set("uid", "new");
      preferences.Set("sounds", "1");
      // Earned and unlocked meanwhile, on top of what could not be read; a value given outright
      // gives way to the one stored.
      preferences.Add("gems", 12);
      preferences.Add("fills", 3);
      preferences.Set("fills", 1);
      preferences.Append("unlocked", "b\n");
      EXPECT_TRUE(preferences.IsHeldUp());
      fault = DatabaseFault::None;
      EXPECT_TRUE(ReadText(path) == before) << "written over";

      preferences.WriteHeldUp();
      EXPECT_FALSE(preferences.IsHeldUp());
      EXPECT_EQ(preferences.Get("gems"), Value(21));
    }
    SqlitePreferences preferences(path);
    EXPECT_EQ(preferences.Get("gems"), Value(21));
    // A full disk still lets the store be read, and what was then given outright stands.
    const bool was_read = failure == DatabaseFault::Full;
    EXPECT_EQ(preferences.Get("fills"), Value(was_read ? 1 : 5));
    EXPECT_EQ(preferences.Get("uid"), Value(was_read ? "new" : "mine"));
    EXPECT_EQ(preferences.Get("unlocked"), Value("a\nb\n"));
    EXPECT_EQ(preferences.Get("sounds"), Value("1"));
    EXPECT_FALSE(fs::exists(path + ".damaged"));
  }
}

// In place of the database or of a file beside it, whatever is not a plain file of the store's
// own is never opened or written through: that alone is set aside, and the intact database is
// kept and written.
TEST(Preferences, AStrangeFileBesideTheDatabaseIsSetAsideAlone) {
  enum Kind { Folder, Link, HardLink, Pipe };
  const std::pair<const char*, Kind> kinds[] = {
      {"a folder", Folder}, {"a link", Link}, {"a hard link", HardLink}, {"a pipe", Pipe}};
  for (const char* suffix : {"", "-wal", "-shm"}) {
    for (const auto& [name, kind] : kinds) {
      SCOPED_TRACE(fmt::format("{} at p.db{}", name, suffix));
      const TempDir folder;
      const std::string path = folder / "p.db";
      const bool is_database = *suffix == '\0';
      if (!is_database) SqlitePreferences(path).Set("gems", 9);
      const std::string outside = folder / "outside";
      WriteText(outside, "the player's own");
      const std::string strange = path + suffix;
      switch (kind) {
        case Folder: fs::create_directories(strange + "/inside"); break;
        case Link: fs::create_symlink(outside, strange); break;
        case HardLink: fs::create_hard_link(outside, strange); break;
        case Pipe: ASSERT_EQ(mkfifo(strange.c_str(), 0666), 0); break;
      }
      {
        SqlitePreferences preferences(path);
        EXPECT_EQ(preferences.WereLost(), is_database);
        EXPECT_EQ(preferences.Get("gems"), is_database ? std::nullopt : std::optional(Value(9)));
        preferences.Set("magic", 4);
        EXPECT_FALSE(preferences.IsHeldUp());
      }
      EXPECT_EQ(ReadText(outside), "the player's own");
      EXPECT_EQ(fs::hard_link_count(outside), kind == HardLink ? 2u : 1u);
      const auto aside = fs::symlink_status(folder / (std::string("p.db.damaged") + suffix));
      EXPECT_EQ(aside.type(), kind == Folder     ? fs::file_type::directory
                              : kind == Link     ? fs::file_type::symlink
                              : kind == HardLink ? fs::file_type::regular
                                                 : fs::file_type::fifo);
      SqlitePreferences preferences(path);
      EXPECT_EQ(preferences.Get("magic"), Value(4));
      EXPECT_EQ(preferences.Get("gems"), is_database ? std::nullopt : std::optional(Value(9)));
    }
  }
}

// Whatever stands beside the database once the store has looked, every file SQLite opens is checked
// on its descriptor as it is opened: one that is not the store's alone is not written through.
TEST(Preferences, EveryFileThatTheDatabaseOpensIsCheckedAsItIsOpened) {
  const TempDir folder;
  const std::string path = folder / "p.db";
  SqlitePreferences(path).Set("gems", 9);
  WriteText(folder / "outside", "the player's own");
  for (const char* suffix : {"-wal", "-shm"}) {
    SCOPED_TRACE(suffix);
    fs::create_hard_link(folder / "outside", path + suffix);
    sqlite3* opened = nullptr;
    sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(opened, sqlite3_close);
    EXPECT_NE(sqlite3_exec(opened, "REPLACE INTO preferences VALUES ('gems', 18)", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    EXPECT_TRUE(ReadText(folder / "outside") == "the player's own") << "written through";
    fs::remove(path + suffix);
  }
}

}  // namespace
}  // namespace lumora
