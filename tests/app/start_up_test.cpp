/*
 * Follows the game from launch to close: what a first start stores and shows, what a second start
 * in the same process keeps, and what a pause leads to. Other tests hand the start faulty options
 * and expect a StartupError whose text tells the player what to do. The last ones talk to a
 * running game through the driver's text commands and read its JSON replies. Most tests change the
 * shared options_ before building a game, so a value set early stays in force until it is changed
 * or cleared.
 */
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "app/scene_names.h"
#include "data/preferences/game_data.h"
#include "drive/commands.h"
#include "engine/render/gl.h"
#include "host/data_folder.h"
#include "support/game_test.h"

namespace lumora {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using StartUpTest = GameTest;

TEST_F(StartUpTest, AFirstStartFillsTheBarOpensTheMenuAndStartsTheMusic) {
  // As an earlier start left it.
  WriteText(data_ / ("cache/" + std::string(Folders::kTemporaryMark)), "");
  // The mark beside it shows the folder to be the game's own, so the start may empty it.
  // Afterwards the file is gone and the mark is there.
  WriteText(data_ / "cache/left_over.png", "x");
  Launch(Player::New);
  EXPECT_TRUE(game().WaitUntil([&] { return game().Look().Shows("Loading 91%"); }));
  EXPECT_EQ(game().Look().scene, kLaunchScene);
  AwaitPopup("mainMenu_libraryTab");
  EXPECT_EQ(game().audio().music, "BG_MUSIC");

  EXPECT_TRUE(std::filesystem::is_directory(data_ / "Worked"));
  EXPECT_FALSE(std::filesystem::exists(data_ / "cache/left_over.png"));
  EXPECT_TRUE(std::filesystem::exists(data_ / ("cache/" + std::string(Folders::kTemporaryMark))));
  // Values are written as they stand in the JSON reply, so strings carry their quotes: session_id
  // must answer {"ok":true,"value":1}, but is_old_user "0" in quotes.
  const std::pair<const char*, const char*> stored[] = {
      {"session_id", "1"},        {"is_old_user", R"("0")"},
      {"tutorial", R"("1")"},     {"Fills", "5"},
      {"AutoPaintPercent", "50"}, {"unlocked_images", R"("")"},
      {"spec_page", "null"},      {"first_launch", R"("2026-03-15T12:00:00")"}};
  for (const auto& [key, value] : stored) {
    EXPECT_EQ(RunCommand(game(), std::string("pref ") + key),
              std::string(R"({"ok":true,"value":)") + value + "}");
  }
}

TEST_F(StartUpTest, ASecondStartInOneProcessKeepsThePreferencesAndNothingElse) {
  Start();
  // Drawing a picture first gives the later count of live GL objects something to catch if closing
  // leaves any behind.
  game().Screenshot();
  const std::string uid = GameData::Uid();
  GameData::SoundsEnabled = false;
  GameData::Unlock("a");
  GameData::Unlock("b");
  Quit();
  EXPECT_EQ(GlObject::LiveCount(), 0);

  Start();
  // The first start stored 1 and the second counts on from it.
  EXPECT_EQ(GameData::SessionId, 2);
  EXPECT_EQ(GameData::Uid(), uid);
  EXPECT_THAT(GameData::UnlockedImages.Get(), testing::ElementsAre("a", "b"));
  EXPECT_GT(GameData::EndSessionTime.Get(), *options_.now) << "closing pauses first";
  // The switched-off sounds were kept, so the second start is silent, and the first game's record
  // of effects is not carried over.
  EXPECT_EQ(game().audio().music, "");
  EXPECT_THAT(game().audio().effects, testing::IsEmpty());
}

TEST_F(StartUpTest, OnlyALongAbsenceFetchesTheCatalogueAgain) {
  Start();
  const auto log_after_absence = [&](float seconds) {
    // Remembering the log's length lets the lambda return only what was written during this
    // absence, so the fetch made by the start itself is not counted.
    const size_t logged_before = ReadText(data_ / "logs/lumora.log").size();
    game().SetPaused(true);
    EXPECT_FALSE(game().Look().HasControl("picture:fox"));
    game().Wait(seconds);
    game().SetPaused(false);
    game().Wait(0.2f);
    EXPECT_TRUE(game().Look().HasControl("picture:fox"));
    return ReadText(data_ / "logs/lumora.log").substr(logged_before);
  };
  // The limit lies between the two waits: 5 fetches nothing, 11 fetches again.
  EXPECT_THAT(log_after_absence(5), testing::Not(HasSubstr("GetImagesList begin")));
  EXPECT_THAT(log_after_absence(11), HasSubstr("GetImagesList begin"));
}

TEST_F(StartUpTest, ClosingInTheVeryFirstFrameIsSafe) {
  // Launch returns while the game is still loading, so the start that follows cuts the first one
  // off early.
  Launch();
  Start();
}

TEST_F(StartUpTest, WhatStopsAStartSaysWhatToDo) {
  // The lambda reads options_ at each call, so every change below applies to the next start. The
  // game it builds is destroyed at once.
  const auto start = [&] { Game(options_, Window::Kind::Offscreen); };
  {
    // The block ends this copy's hold on the data folder, so the later starts get past that check.
    const DataFolder first_copy(options_);
    EXPECT_THAT(start, ThrowsMessage<StartupError>(HasSubstr("already running")));
  }

  // Neither a pipe nor a folder holds the certificates, and a pipe must not hold the start.
  options_.server = "127.0.0.1:1";
  // Opening a pipe for reading waits until somebody writes to it, so a start that simply opened
  // the file would hang here.
  ASSERT_EQ(mkfifo((data_ / "pipe.pem").c_str(), 0666), 0);
  for (const std::string& ca_file : {data_ / "pipe.pem", data_.path(), data_ / "missing.pem"}) {
    options_.ca_file = ca_file;
    EXPECT_THAT(start, ThrowsMessage<StartupError>(HasSubstr("cannot use the certificate file")));
  }
  options_.ca_file.clear();

  options_.server = "https://pictures.example/";
  EXPECT_THAT(start, ThrowsMessage<StartupError>(HasSubstr("HOST[:PORT]")));

  options_.settings_file = data_ / "settings.json";
  // One text is not valid JSON, one gives the server a wrong type and one has an unknown key. The
  // faulty server option is still set, so the settings file must be reported ahead of it.
  for (const char* settings : {"[", R"({"server": 5})", R"({"sever": "x"})"}) {
    WriteText(options_.settings_file, settings);
    EXPECT_THAT(start, ThrowsMessage<StartupError>(HasSubstr("mend the settings file")));
  }

  // A folder cannot be made below a regular file. The settings and the server are still faulty,
  // yet this error comes first.
  options_.data_dir = data_ / "settings.json/below_a_file";
  EXPECT_THAT(start, ThrowsMessage<StartupError>(HasSubstr("cannot write")));

  const char* const arguments[] = {"lumora", "--size", "540"};
  EXPECT_THAT([&] { ParseOptions(3, arguments, Program::Game); },
              ThrowsMessage<StartupError>(HasSubstr("--help")));
}

// What the parser refuses is its own test's; here only that either way in stops the start.
TEST_F(StartUpTest, OnlyAHostAndPortAreTakenForTheServer) {
  const auto start = [&] { Game(options_, Window::Kind::Offscreen); };
  constexpr char kServer[] = "https://pictures.example/";
  options_.server = kServer;
  EXPECT_THAT(start, ThrowsMessage<StartupError>(HasSubstr("HOST[:PORT]")));

  const TempDir settings;
  // With the option empty, the refusal can only come from the settings file, and the message has
  // to name that file as well as the expected form.
  options_.server.clear();
  options_.settings_file = settings / "settings.json";
  WriteText(options_.settings_file, nlohmann::json({{"server", kServer}}).dump());
  EXPECT_THAT(start, ThrowsMessage<StartupError>(
                         AllOf(HasSubstr("mend the settings file"), HasSubstr("HOST[:PORT]"))));

  WriteText(options_.settings_file, R"({"server": "127.0.0.1\u0000.example"})");
  EXPECT_THAT(start, ThrowsMessage<StartupError>(HasSubstr("holds a control character")));
  // A name may end in its final dot.
  options_.settings_file.clear();
  options_.server = "localhost.";
  EXPECT_NO_THROW(start());
}

// The desktop names the Pictures folder in a file that may lie behind a link, and a pipe in its
// place must not hold the start.
TEST_F(StartUpTest, ThePicturesFolderIsTakenFromTheDesktopsListWhereThatIsAPlainFile) {
  const TempDir home;
  const std::string was_home = std::getenv("HOME");
  setenv("HOME", home.path().c_str(), 1);
  // If set, this variable would take the place of .config under HOME, and the list written below
  // would not be read.
  unsetenv("XDG_CONFIG_HOME");
  const std::string list = home / ".config/user-dirs.dirs";
  WriteText(home / "dirs", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
  const std::pair<const char*, std::function<void()>> lists[] = {
      {"Bilder", [&] { std::filesystem::copy_file(home / "dirs", list); }},
      {"Bilder", [&] { std::filesystem::create_symlink(home / "dirs", list); }},
      {"Pictures", [&] { ASSERT_EQ(mkfifo(list.c_str(), 0666), 0); }},
  };
  // A gallery folder given as an option would leave nothing to look up.
  options_.gallery_dir.clear();
  for (const auto& [folder, make] : lists) {
    // Copying, linking and making the pipe all fail where the list already exists, so each case
    // starts without it.
    std::filesystem::remove_all(home / ".config");
    std::filesystem::create_directories(home / ".config");
    make();
    EXPECT_EQ(DataFolder(options_).folders().gallery, home / folder);
  }
  setenv("HOME", was_home.c_str(), 1);
}

TEST_F(StartUpTest, TheDriverAnswersEveryLineAndSaysWhyATapFails) {
  Start();
  // The preview this opens covers the library, which is why the first two taps fail and name what
  // lies on top.
  Press("picture:castle");
  const std::pair<const char*, const char*> failures[] = {
      {"tap picture:castle", "covered by Canvas/Screens/MainMenu/BigPreview/Dim"},
      {"tap chip:Hobbies", "covered by Canvas/Screens/MainMenu/BigPreview/"},
      {R"(tap "no such thing")", "no such thing is absent"},
      {"tap 1 x", "not a number"},
      {"up 3", "not down"},
      {"wait", "wrong number of arguments"},
      {"", "unknown command"}};
  for (const auto& [command, error] : failures) {
    EXPECT_THAT(RunCommand(game(), command),
                testing::AllOf(HasSubstr(R"("ok":false)"), HasSubstr(error)));
  }
}

TEST_F(StartUpTest, TheDriverTellsAScriptTheMusicAndEverySoundSoFar) {
  Start();
  // Every call asks the driver anew. The list of sounds grows from the start of the game and is
  // not emptied by reading, so the two calls after the press both see UI_TAP.
  const auto heard = [&] {
    const auto reply = nlohmann::json::parse(RunCommand(game(), "look"));
    return std::pair(reply.at("music").get<std::string>(),
                     reply.at("sounds").get<std::vector<std::string>>());
  };
  const auto [music, sounds] = heard();
  EXPECT_EQ(music, "BG_MUSIC");
  Press("QuestionButtonClick");
  EXPECT_THAT(heard().second, testing::SizeIs(sounds.size() + 1));
  EXPECT_EQ(heard().second.back(), "UI_TAP");
}

}  // namespace
}  // namespace lumora
