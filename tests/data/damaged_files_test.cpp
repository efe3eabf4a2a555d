/*
 * Checks that one damaged file never keeps the game from starting or hides a work. For each row of
 * the table the fixture plays three pictures, notes their saves and coloured cells, and quits; the
 * test then damages one file, starts the game again and compares. A row names the file, the kind
 * of damage, what should become of the file, and what the player loses by it. Damage is done
 * between the two runs, so the second run meets it with nothing in memory to fall back on.
 */
#include <filesystem>
#include <random>

#include "app/game_manager.h"
#include "data/preferences/game_data.h"
#include "data/storage/game_paths_config.h"
#include "data/storage/safe_paths.h"
#include "screens/tiles/picture_tile.h"
#include "soak/progress.h"
#include "support/game_test.h"
#include "support/painting.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

// NameOf turns these values into names by position, so the order here and its array have to change
// together.
enum class Damage {
  Cut,
  Random,
  Empty,
  Folder,
  // The first 8 bytes of the PNG inside zeroed.
  PngHeader,
};

// What the game does with the damaged file.
enum class Fate {
  // Leaves it as it is.
  Kept,
  // Moves it aside, as PATH.damaged.
  SetAside,
  // Writes it anew: a copy of what the packed data or the server hold, or the index of the saves.
  Remade,
};

// Which works cannot be read any more.
enum class Lost { None, Fox, Gems };

struct Row {
  // Relative to the data folder. FOX stands for the id of the fox's work and DAILY for today's
  // picture; PathOf fills them in, since both are known only once the game has been played.
  const char* file;
  Damage damage;
  Fate fate;
  Lost lost;
  // The index of the saves is gone as well.
  bool index_lost = false;
};

// Not zero, because lost preferences are recognised by a count of 0.
constexpr int kGems = 7;
constexpr char kFox[] = "fox";
constexpr char kStrawberry[] = "strawberry";

// Fox, strawberry and today's daily picture begun, and some gems, before the game was closed and
// one of its files damaged.
class DamagedFilesTest : public GameTest, public testing::WithParamInterface<Row> {
 protected:
  void SetUp() override {
    Start(Player::Settled, [] { GameData::Gem = kGems; });
    Begin(kFox, 3);
    Begin(kStrawberry, 2);
    Press("DailyButtonClick");
    const std::string today = IdsInView("picture").at(0);
    daily_ = today;
    AwaitLoaded("picture:" + today);
    game().Tap("picture:" + today);
    AwaitPicture(game());
    ColourCells(game(), 2);
    game().Back();
    AwaitControl("LibraryButtonClick");
    // Asked while the game still runs, as the list of saves belongs to it. The test later compares
    // with these counts and loads the works by these ids.
    for (const std::string& picture : {std::string(kFox), std::string(kStrawberry), daily_}) {
      const std::string id = Saves().LastSaveOfImageId(picture).value();
      cells_[picture] = ColouredCells(*SavedWorksList::LoadById(id));
      work_ids_[picture] = id;
    }
    // Ends the first run, so that no later save of it can write over the damage.
    Quit();
  }

  void Begin(const std::string& picture, int cells) {
    OpenPicture(game(), picture);
    ColourCells(game(), cells);
    game().Back();
    AwaitControl("LibraryButtonClick");
  }

  static SavedWorksList& Saves() { return GameManager::Instance().SavedWorksList(); }

  // The data folder's path of a file named in the table.
  std::string PathOf(std::string_view file) const {
    std::string path(file);
    const auto put = [&](std::string_view name, const std::string& value) {
      // Replaces the first match and respects case: "Downloaded/fox.png" stays as it is, and in
      // "DailyImages/DAILY.png" the file name changes but not the folder.
      if (const size_t at = path.find(name); at != std::string::npos)
        path.replace(at, name.size(), value);
    };
    put("FOX", work_ids_.at(kFox));
    put("DAILY", daily_);
    return data_ / path;
  }

  // Gives the damaged content, or nothing for a folder.
  static std::optional<std::string> Spoil(const std::string& path, Damage damage) {
    // Read before anything is written, since most kinds of damage are made from the original
    // content or its length.
    const std::string whole = ReadText(path);
    std::string content;
    switch (damage) {
      case Damage::Cut: content = whole.substr(0, whole.size() / 2); break;
      case Damage::Random: {
        // The fixed seed gives the same bytes in every run, so a failure can be repeated. The
        // length stays that of the original file.
        std::mt19937 random(7);
        content.resize(whole.size());
        for (char& byte : content) byte = char(random());
        break;
      }
      // Content is still empty here, so the file is written with no bytes but continues to exist.
      case Damage::Empty: break;
      case Damage::PngHeader: {
        content = whole;
        // The picture sits somewhere inside the save, so its signature is searched for. Eight
        // bytes are exchanged for eight, which keeps the length and every later offset: the record
        // around it stays whole and the picture alone fails to decode.
        const size_t at = content.find("\x89PNG");
        EXPECT_NE(at, std::string::npos);
        content.replace(at, 8, 8, '\0');
        break;
      }
      case Damage::Folder:
        // The file has to go first, as a folder cannot be made under a name that a file holds.
        fs::remove(path);
        WriteText(path + "/inside", "a file of the player's");
        // Tells the caller to look for the inner file instead of comparing content.
        return std::nullopt;
    }
    WriteText(path, content);
    return content;
  }

  std::string daily_;
  std::map<std::string, int> cells_;
  std::map<std::string, std::string> work_ids_;
};

TEST_P(DamagedFilesTest, TheGameStartsAndEveryWorkStaysInSight) {
  const Row& row = GetParam();
  const std::string path = PathOf(row.file);
  ASSERT_TRUE(fs::exists(path)) << path;
  // Keeps the damaged bytes, to be compared with the file after the game has run.
  const std::optional<std::string> damaged = Spoil(path, row.damage);
  if (row.index_lost) fs::remove(data_ / "Worked/swl.swl");

  Start();
  // The message and the loss go together: it must appear when the preferences were unreadable and
  // stay away for every other row.
  EXPECT_EQ(game().Look().Shows(GameManager::kProgressNotRead), row.lost == Lost::Gems);
  EXPECT_EQ(GameData::Gem, row.lost == Lost::Gems ? 0 : kGems);

  Press("MyWorkButtonClick");
  game().Wait(1);
  const std::vector<std::string> tiles = IdsInView("work");
  // The lost fox still counts. Its tile stays in the list and reads "Not available", even when the
  // index is gone too.
  EXPECT_EQ(tiles.size(), 3u) << testing::PrintToString(tiles);
  EXPECT_EQ(game().Look().Shows("Not available"), row.lost == Lost::Fox);
  for (const auto& [picture, cells] : cells_) {
    // An unreadable work has no tile picture or cell count to compare; the other two works are
    // still checked in full.
    if (row.lost == Lost::Fox && picture == kFox) continue;
    EXPECT_THAT(tiles, testing::Contains(picture));
    const std::string tile = "work:" + picture;
    EXPECT_TRUE(game().WaitUntil([&] { return Tile(tile).Loaded(); }, 3)) << tile;
    const auto work = SavedWorksList::LoadById(work_ids_[picture]);
    ASSERT_TRUE(work) << picture;
    // The work must hold as many cells as before the damage; opening it is not enough.
    EXPECT_EQ(ColouredCells(*work), cells) << picture;
  }

  // A file set aside is looked for under its new name, but its content must be just as untouched
  // as one left in place.
  const std::string kept = row.fate == Fate::SetAside ? path + ".damaged" : path;
  if (row.fate != Fate::Remade) {
    if (damaged) {
      // Compared as a plain condition, so a failure does not print the binary content of both.
      EXPECT_TRUE(ReadText(kept) == *damaged) << "the damaged file changed";
    } else {
      EXPECT_EQ(ReadText(kept + "/inside"), "a file of the player's");
    }
  }
}

// GoogleTest wants unique names without punctuation. "Worked/FOX.dat.his" with Cut becomes
// "WorkedFOXdathisCut", and the "NoIndex" ending keeps apart two rows that differ in nothing else.
std::string NameOf(const testing::TestParamInfo<Row>& info) {
  std::string name;
  for (const char c : std::string_view(info.param.file)) {
    // The cast matters because isalnum is undefined for negative values, which a plain char may
    // have.
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  }
  constexpr const char* kDamages[] = {"Cut", "Random", "Empty", "Folder", "PngHeader"};
  return name + kDamages[int(info.param.damage)] + (info.param.index_lost ? "NoIndex" : "");
}

// Each file the game keeps, damaged in each way. A folder in a file's place is never touched, but
// for one in place of the preferences, which is only moved aside.
constexpr Row kRows[] = {
    {"Worked/FOX.dat", Damage::Cut, Fate::Kept, Lost::Fox},
    {"Worked/FOX.dat", Damage::Random, Fate::Kept, Lost::Fox},
    {"Worked/FOX.dat", Damage::Empty, Fate::Kept, Lost::Fox},
    {"Worked/FOX.dat", Damage::Folder, Fate::Kept, Lost::Fox},
    {"Worked/FOX.dat", Damage::PngHeader, Fate::Kept, Lost::Fox},
    {"Worked/FOX.dat", Damage::Cut, Fate::Kept, Lost::Fox, /*index_lost=*/true},
    {"Worked/FOX.dat", Damage::PngHeader, Fate::Kept, Lost::Fox, /*index_lost=*/true},
    {"Worked/FOX.dat.his", Damage::Cut, Fate::Kept, Lost::None},
    {"Worked/FOX.dat.his", Damage::Random, Fate::Kept, Lost::None},
    {"Worked/FOX.dat.his", Damage::Empty, Fate::Kept, Lost::None},
    {"Worked/FOX.dat.his", Damage::Folder, Fate::Kept, Lost::None},
    {"Worked/swl.swl", Damage::Cut, Fate::Remade, Lost::None},
    {"Worked/swl.swl", Damage::Random, Fate::Remade, Lost::None},
    {"Worked/swl.swl", Damage::Empty, Fate::Remade, Lost::None},
    {"Worked/swl.swl", Damage::Folder, Fate::Kept, Lost::None},
    {"preferences.db", Damage::Cut, Fate::SetAside, Lost::Gems},
    {"preferences.db", Damage::Random, Fate::SetAside, Lost::Gems},
    {"preferences.db", Damage::Empty, Fate::SetAside, Lost::Gems},
    {"preferences.db", Damage::Folder, Fate::SetAside, Lost::Gems},
    {"DailyImages/dailyimage.bin", Damage::Cut, Fate::Kept, Lost::None},
    {"DailyImages/dailyimage.bin", Damage::Random, Fate::Kept, Lost::None},
    {"DailyImages/dailyimage.bin", Damage::Empty, Fate::Kept, Lost::None},
    {"DailyImages/dailyimage.bin", Damage::Folder, Fate::Kept, Lost::None},
    {"DailyImages/DAILY.png", Damage::Cut, Fate::Remade, Lost::None},
    {"DailyImages/DAILY.png", Damage::Random, Fate::Remade, Lost::None},
    {"DailyImages/DAILY.png", Damage::Empty, Fate::Remade, Lost::None},
    {"DailyImages/DAILY.png", Damage::Folder, Fate::Kept, Lost::None},
    {"Downloaded/fox.png", Damage::Cut, Fate::Remade, Lost::None},
    {"Downloaded/fox.png", Damage::Random, Fate::Remade, Lost::None},
    {"Downloaded/fox.png", Damage::Empty, Fate::Remade, Lost::None},
    {"Downloaded/fox.png", Damage::Folder, Fate::Kept, Lost::None},
    {"Downloaded/images.xml", Damage::Cut, Fate::Remade, Lost::None},
    {"Downloaded/images.xml", Damage::Random, Fate::Remade, Lost::None},
    {"Downloaded/images.xml", Damage::Empty, Fate::Remade, Lost::None},
    {"Downloaded/images.xml", Damage::Folder, Fate::Kept, Lost::None},
};

// With the prefix left empty, a test's name ends in the row's name right after the slash.
INSTANTIATE_TEST_SUITE_P(, DamagedFilesTest, testing::ValuesIn(kRows), NameOf);

}  // namespace
}  // namespace lumora
