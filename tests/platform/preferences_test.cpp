#include "platform/preferences.h"

#include <gtest/gtest.h>

#include <csignal>

#include "soak/full_disk.h"
#include "support/paths.h"

namespace lumora {
namespace {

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

// Set again to the same value or not, a value whose write failed lands once the disk has room.
TEST(Preferences, AWriteThatFailedLandsAtTheNextWriteOrWhenClosed) {
  bool full = false;
  const FullDiskForDatabases disk([&] { return full; });
  for (const bool by_next_write : {true, false}) {
    SCOPED_TRACE(by_next_write ? "the next write" : "closed");
    const TempDir folder;
    const std::string path = folder / "p.db";
    {
      SqlitePreferences preferences(path);
      preferences.Set("gems", 2);
      full = true;
      preferences.Set("gems", 9);
      preferences.Set("gems", 9);
      EXPECT_EQ(preferences.Get("gems"), Value(9));
      EXPECT_EQ(SqlitePreferences(path).Get("gems"), Value(2));
      full = false;
      if (by_next_write) {
        preferences.Set("sounds", "1");
        EXPECT_EQ(SqlitePreferences(path).Get("gems"), Value(9));
      }
    }
    EXPECT_EQ(SqlitePreferences(path).Get("gems"), Value(9));
  }
}

}  // namespace
}  // namespace lumora
