/*
 * Checks the daily tab against good, slow, failing and absent networks, with the pictures coming
 * from the pack or from a local TLS server. A tile either waits for its picture, shows it or says
 * that it cannot be had, and the tests tell which of these each kind of failure leads to. Server
 * and options must be set before the game starts, while replies can be changed during play to let
 * it recover. Time passes through the game's own waits, so request counts can be compared with the
 * expected delays.
 */
#include <fmt/format.h>

#include <filesystem>

#include "app/game_manager.h"
#include "coloring2d/palette/colors_panel.h"
#include "data/content/data_manager.h"
#include "data/storage/game_paths_config.h"
#include "data/storage/safe_paths.h"
#include "engine/image/codecs.h"
#include "platform/network/curl_network.h"
#include "platform/service.h"
#include "screens/tiles/picture_tile.h"
#include "support/game_test.h"
#include "support/painting.h"
#include "support/tls_server.h"

namespace lumora {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class DailyTabTest : public GameTest {
 protected:
  void OpenTab() {
    Start();
    Press("DailyButtonClick");
  }

  // Opens the tab and today's picture from it, and gives the control of today's tile.
  std::string OpenToday() {
    // The newest day comes first, so the first tile is today's. It must have loaded before the
    // tap, because a picture that has not arrived does not open.
    OpenTab();
    std::string today = ControlsInView("picture:").at(0);
    AwaitLoaded(today);
    game().Tap(today);
    AwaitPicture(game());
    return today;
  }

  // The tile has stopped waiting and shows that its picture cannot be had.
  bool ShowsUnavailable(const std::string& control) {
    AwaitControl(control);
    // Allows three seconds for the notice. The waiting sign must be gone as well, since a tile
    // showing both would contradict itself.
    const bool said = game().WaitUntil(
        [&] { return Ref(Tile(control).m_unavailable)->IsActiveInHierarchy(); }, 3);
    return said && !Ref(Tile(control).m_imageWaiter)->IsActiveInHierarchy();
  }

  // Looks at the tile as it is now, without giving it time, so callers first let the game run.
  bool Waits(const std::string& control) {
    const PictureTile& tile = Tile(control);
    return tile.m_imageWaiter->IsActiveInHierarchy() && !tile.m_unavailable->IsActive();
  }

  using Days = std::vector<std::pair<std::string, std::optional<TlsServer::Reply>>>;

  // The daily list of these pictures, from the first of March on, each with that reply or none.
  void ServeDays(TlsServer& server, const Days& days) {
    // Builds the JSON that the list's address returns. The doubled braces are how fmt writes
    // single ones.
    std::vector<std::string> records;
    // The day grows with each record, so the first picture gets 2026-03-01 and the second
    // 2026-03-02.
    for (int day = 1; const auto& [name, reply] : days) {
      // A picture without a reply is still listed, so the game asks for it and is answered with
      // 404.
      if (reply) server.Serve("/" + name, *reply);
      records.push_back(
          fmt::format(R"({{"name":"{}","date":"2026-03-{:02}","path":{{"url":{{"full":"{}"}}}}}})",
                      name, day++, server.Url("/" + name)));
    }
    server.Serve("/api/v1/daily-images",
                 {fmt::format(R"({{"data":[{}]}})", fmt::join(records, ","))});
    // These matter only for a launch that follows. A later call during play just replaces the
    // replies.
    options_.server = server.Host();
    options_.ca_file = server.CaFile();
  }

  // Tapped, it opens nothing and says so.
  void ExpectNotOpened(const std::string& control) {
    game().Tap(control);
    AwaitControl("CloseMessage");
    EXPECT_TRUE(game().Look().Shows("The picture could not be opened")) << control;
    EXPECT_EQ(game().Look().scene, "Home");
  }
};

TEST_F(DailyTabTest, ShowsTheMonthSoFarAndAllOfTheOneBeforeButNoDecemberInJanuary) {
  OpenTab();
  EXPECT_THAT(ControlsInView("chip:"), ElementsAre("chip:February", "chip:March"));
  // The first tile is 15 March, the current day, so later days of the month are not shown.
  EXPECT_THAT(ControlsInView("picture:").at(0), EndsWith("-2026-03-15"));
  Press("chip:February");
  EXPECT_THAT(ControlsInView("picture:").at(0), EndsWith("-2026-02-28"));

  // On 2 January the month before lies in another year and is left out, and only two days have
  // come so far.
  options_.now = DateTime::From(2027, 1, 2, 12);
  OpenTab();
  EXPECT_THAT(ControlsInView("chip:"), ElementsAre("chip:January"));
  EXPECT_THAT(ControlsInView("picture:"), ElementsAre(EndsWith("-01-02"), EndsWith("-01-01")));
}

TEST_F(DailyTabTest, APictureOpensShowsItsProgressAndContinuesWithoutANetwork) {
  const std::string today = OpenToday();
  ColourCells(game(), 4);
  // Remembered here and compared after the picture is opened again without a network.
  const auto left = ColorsPanel::Instance().CellsLeft();
  game().Back();
  AwaitLoaded(today);
  EXPECT_TRUE(game().Look().HasPopup("mainMenu_dailyTab"));
  // The tile has to carry the texture of the coloured result, and there must be one save, not one
  // for each visit.
  EXPECT_TRUE(Tile(today).m_view->m_image->material->GetTexture("_ResTex"));
  EXPECT_EQ(GameManager::Instance().SavedWorksList().GetDailyImages().size(), 1u);

  game().SetOnline(false);
  AwaitControl("RetryConnect");
  // With no connection the picture can only come from what was stored when it was first opened.
  game().Tap(today);
  AwaitPicture(game());
  EXPECT_EQ(ColorsPanel::Instance().CellsLeft(), left);
}

TEST_F(DailyTabTest, TheOfflineNoticeLeavesTheLastRowInSight) {
  // A wide window, where the strip at the bottom could hide the last row.
  options_.size = {768, 1024};
  OpenTab();
  AwaitControl(ControlsInView("picture:").at(0));
  game().SetOnline(false);
  AwaitControl("RetryConnect");
  // More notches than needed, so that the list rests at its end, with the first of March as its
  // last tile.
  for (int notches = 0; notches < 40; ++notches) game().Wheel({380, 600}, -1);
  game().Wait(1);

  const std::string first_day = ControlsInView("picture:").back();
  ASSERT_THAT(first_day, EndsWith("-2026-03-01"));
  const Rect last_tile = ButtonsNamed(first_day).at(0)->node().WorldRect();
  const Rect notice = World::Get().FindNode("OfflineNotice")->WorldRect();
  EXPECT_TRUE(last_tile.Intersection(notice).IsEmpty());
}

TEST_F(DailyTabTest, TheNoInternetPanelGoesByItselfAndTheListComes) {
  // Offline from the start, so there is no list yet and the tab shows the panel instead of tiles.
  options_.offline = true;
  OpenTab();
  EXPECT_TRUE(game().Look().Shows("No internet connection"));
  game().SetOnline(true);
  // The network is probed every two seconds, so 2.5 s are enough for the panel to leave without a
  // press.
  game().Wait(2.5f);
  EXPECT_FALSE(game().Look().Shows("No internet connection"));
  AwaitLoaded(ControlsInView("picture:").at(0));
}

TEST_F(DailyTabTest, PicturesLostToAnOutageComeWhenTheNetworkIsBack) {
  Launch();
  // The list has to arrive before the network goes, or there would be no tiles to wait for their
  // pictures.
  ASSERT_TRUE(game().WaitUntil([] { return DataManager::Instance().m_dailyImages.Count() > 0; }));
  game().SetOnline(false);
  game().Wait(5);
  Press("DailyButtonClick");
  const std::string today = ControlsInView("picture:").at(0);
  // The premise of the test: the tile is there and its picture is not.
  ASSERT_FALSE(Tile(today).Loaded());

  // The tab stays open and nothing is pressed, so the tile must ask again by itself.
  game().SetOnline(true);
  AwaitLoaded(today);
}

TEST_F(DailyTabTest, APictureThatHasNotArrivedOrCannotBeStoredDoesNotOpen) {
  TlsServer server;
  const auto record = [&](const std::string& name, int day) {
    return fmt::format(R"({{"name":"{}","date":"2026-03-{:02}","path":{{"url":{{"full":"{}"}}}}}})",
                       name, day, server.Url("/" + name));
  };
  // Today is the 15th: the picture of the 16th must not be listed yet, and "lost" is listed but
  // never served.
  server.Serve("/api/v1/daily-images", {fmt::format(R"({{"data":[{},{},{}]}})", record("owl", 3),
                                                    record("lost", 12), record("soon", 16))});
  server.Serve("/owl", {ReadText(ShareDir() + "/pack/daily/01.png")});
  options_.server = server.Host();
  options_.ca_file = server.CaFile();
  OpenTab();
  AwaitLoaded("picture:owl");
  EXPECT_THAT(ControlsInView("picture:"), ElementsAre("picture:lost", "picture:owl"));

  const std::string owl_file = PicturePath(GamePathsConfig::Get().DailyImagesPath, "owl");
  // A directory in place of the file lets the owl load into its tile but not be stored, and a
  // picture that cannot be stored must not open.
  std::filesystem::create_directory(owl_file);
  Press("picture:lost");
  Press("picture:owl");
  EXPECT_EQ(game().Look().scene, "Home");
  // The refused tap may not leave a save behind either.
  EXPECT_TRUE(GameManager::Instance().SavedWorksList().GetDailyImages().empty());

  // Once the file can be written, the same tile opens without a restart.
  std::filesystem::remove(owl_file);
  game().Tap("picture:owl");
  AwaitPicture(game());
}

TEST_F(DailyTabTest, APackedPictureCutShortIsNotAvailableOnlineAndOffline) {
  const TempDir pack;
  std::filesystem::copy(ShareDir() + "/pack", pack.path(),
                        std::filesystem::copy_options::recursive);
  // Today's picture.
  const std::string whole = ReadText(pack / "daily/15.png");
  // Half a PNG: the file exists and can be read, but it does not decode to a whole picture.
  WriteText(pack / "daily/15.png", whole.substr(0, whole.size() / 2));
  options_.pack_dir = pack.path();
  Start();
  EXPECT_TRUE(MendsAsAWholeRedraw([&] { Press("DailyButtonClick"); }));
  const std::string today = ControlsInView("picture:").at(0);
  EXPECT_TRUE(ShowsUnavailable(today));
  EXPECT_TRUE(game().Look().Shows("Not available"));
  // The next tile loads, so one bad file does not hold up the others.
  AwaitLoaded(ControlsInView("picture:").at(1));
  ExpectNotOpened(today);
  // Tapped again, it says so for the whole time from then.
  game().Wait(2);
  game().Tap(today);
  // By now 4.5 s have passed since the first message, so it is the second tap that keeps it on the
  // screen.
  game().Wait(2.5f);
  EXPECT_TRUE(game().Look().Shows("The picture could not be opened"));
  EXPECT_TRUE(GameManager::Instance().SavedWorksList().GetDailyImages().empty());

  // Leaving the tab and coming back offline must not turn the tile into a waiting one, for the
  // pack's file is no better than before.
  game().SetOnline(false);
  Press("LibraryButtonClick");
  Press("DailyButtonClick");
  EXPECT_TRUE(ShowsUnavailable(today));
}

TEST_F(DailyTabTest, APictureTheServerLacksIsNotAvailableAndOneLostOnTheWayComesLater) {
  TlsServer server;
  const std::string png = ReadText(ShareDir() + "/pack/daily/01.png");
  // Half a picture and a 404 are final answers, so those tiles give up. A connection that was
  // reset says nothing about the picture, so that tile goes on waiting.
  const Days days = {
      {"owl", TlsServer::Reply{png}},
      {"cut", TlsServer::Reply{png.substr(0, png.size() / 2)}},
      {"reset", TlsServer::Reply{.fault = TlsServer::Fault::Reset}},
      // The server answers 404.
      {"gone", std::nullopt},
  };
  ServeDays(server, days);
  OpenTab();
  AwaitLoaded("picture:owl");
  for (const char* name : {"picture:cut", "picture:gone"}) EXPECT_TRUE(ShowsUnavailable(name));
  EXPECT_TRUE(Waits("picture:reset"));
  ExpectNotOpened("picture:gone");

  // The network comes back, and with it what it lost; what the server lacks stays lacking.
  server.Serve("/reset", {png});
  // Going offline and back is what makes the tab ask again. The missing picture must say so
  // throughout and not start to wait.
  game().SetOnline(false);
  game().Wait(2.5f);
  EXPECT_TRUE(ShowsUnavailable("picture:gone"));
  game().SetOnline(true);
  AwaitLoaded("picture:reset");
  EXPECT_TRUE(ShowsUnavailable("picture:gone"));
}

TEST_F(DailyTabTest, ABusyServerIsAskedAgainAtGrowingWaitsAndItsPicturesOpen) {
  TlsServer server;
  const std::string png = ReadText(ShareDir() + "/pack/daily/01.png");
  // Replies that mean "not now" and a transfer that is too slow: none of them says that the
  // picture is missing, so all four tiles must wait.
  const Days days = {
      {"crowded", TlsServer::Reply{"", 429}},
      {"timed-out", TlsServer::Reply{"", 408}},
      {"unwell", TlsServer::Reply{"", 503}},
      // Six seconds for the whole, against a deadline of one.
      {"trickle", TlsServer::Reply{.body = png + std::string(1200 - png.size(), ' '),
                                   .fault = TlsServer::Fault::Trickle}},
  };
  ServeDays(server, days);
  // Provided in the callback so that the game starts with this network, whose deadline of one
  // second cuts the slow transfer short.
  Start(Player::Settled, [&] {
    CurlNetwork::Options network{server.Host(), server.CaFile()};
    network.deadline_seconds = 1;
    Provide<Network, CurlNetwork>(network);
  });
  Press("DailyButtonClick");
  game().Wait(20);
  // After 20 s a steady question every two seconds would have made about ten requests, while waits
  // that keep growing make three to six.
  for (const auto& [name, reply] : days) {
    EXPECT_TRUE(Waits("picture:" + name)) << name;
    // Not every two seconds, as the probe asks.
    EXPECT_THAT(server.RequestCount("/" + name), testing::AllOf(testing::Ge(3), testing::Le(6)))
        << name;
  }
  // The log line shows that the slow picture was given up at the deadline and did not fail in some
  // other way.
  EXPECT_THAT(ReadText(data_ / "logs/lumora.log"),
              testing::HasSubstr("Gave up on " + server.Url("/trickle") + " after 1 s"));

  // From here the server is well, and each tile must load at its next turn without being touched.
  for (const auto& [name, reply] : days) server.Serve("/" + name, {png});
  // Within the longest wait.
  EXPECT_TRUE(game().WaitUntil(
      [&] {
        return std::ranges::all_of(
            days, [](const auto& day) { return Tile("picture:" + day.first).Loaded(); });
      },
      70));
  game().Tap("picture:unwell");
  AwaitPicture(game());
}

// A server that says how long to leave it alone is not asked for its pictures before then.
TEST_F(DailyTabTest, APictureIsNotAskedForBeforeTheServerSaysSo) {
  TlsServer server;
  const std::string png = ReadText(ShareDir() + "/pack/daily/01.png");
  // The 503 names 30 s, which must replace the shorter waits used when a server gives no time.
  ServeDays(server, {{"resting", TlsServer::Reply{.status = 503, .retry_after = 30}}});
  Start(Player::Settled, [&] {
    Provide<Network, CurlNetwork>(CurlNetwork::Options{server.Host(), server.CaFile()});
  });
  Press("DailyButtonClick");
  game().Wait(25);
  EXPECT_EQ(server.RequestCount("/resting"), 1) << "asked again within the 30 s";
  server.Serve("/resting", {png});
  // The 25 s already waited and these 40 go well past the 30 s, so the second request falls within
  // them.
  EXPECT_TRUE(game().WaitUntil([] { return Tile("picture:resting").Loaded(); }, 40));
}

TEST_F(DailyTabTest, ABusyServerIsNoOutageAndItsListIsAskedForAgainAtGrowingWaits) {
  const std::string png = ReadText(ShareDir() + "/pack/daily/01.png");
  struct Case {
    TlsServer::Reply busy;
    // Whether the tab has had the list before the server became busy.
    bool had_list;
    // Asked for in 20 s: at 0, 2, 6 and 14 s, or as the server said.
    int asks;
  };
  // Without advice the waits double: 2, 4 and 8 s put the requests at 0, 2, 6 and 14 s, and the
  // next would come at 30. With 15 s advised they fall at 0 and 15.
  const Case cases[] = {
      {{"", 429}, false, 4},
      {{"", 503}, false, 4},
      {{"", 408}, false, 4},
      {{"", 500}, true, 4},
      {{.status = 503, .retry_after = 15}, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.busy.status);
    TlsServer server;
    ServeDays(server, {{"owl", c.busy}});
    const std::string list = "/api/v1/daily-images";
    // Online from the start only where the list is to be had first; otherwise the first request
    // meets the busy server.
    Launch(Player::Settled, [&] { Service<Network>().SetOnline(c.had_list); });
    AwaitScene("Home");
    if (c.had_list) {
      ASSERT_TRUE(
          game().WaitUntil([] { return DataManager::Instance().m_dailyImages.Count() > 0; }));
    }
    server.Serve(list, c.busy);
    Service<Network>().SetOnline(true);
    // Subtracted below, so that requests made before the tab was opened are not counted.
    const int asked_before = server.RequestCount(list);
    Press("DailyButtonClick");
    // Ends between the last expected request and the next one, so the count does not hang on a
    // moment's difference.
    game().Wait(19.5f);
    EXPECT_EQ(server.RequestCount(list) - asked_before, c.asks);
    // Neither the panel nor the strip.
    EXPECT_FALSE(game().Look().Shows("No internet connection"));
    EXPECT_FALSE(game().Look().HasControl("RetryConnect"));
    // With a list the tile is there and waits; without one the tab says that it is still fetching.
    if (c.had_list) {
      EXPECT_TRUE(Waits("picture:owl"));
    } else {
      EXPECT_TRUE(game().Look().Shows("Fetching the daily pictures"));
    }

    // At the next wait, the list and its pictures come.
    ServeDays(server, {{"owl", TlsServer::Reply{png}}});
    EXPECT_TRUE(game().WaitUntil(
        [&] { return game().Look().HasControl("picture:owl") && Tile("picture:owl").Loaded(); },
        20));
    // The server belongs to this round of the loop, so the game is ended before the server goes.
    Quit();
  }
}

// As a damaged download is: not available without a network, and on both tabs once it is back.
TEST_F(DailyTabTest, AStoredPictureThatIsDamagedIsFetchedAgain) {
  const std::string today = OpenToday();
  ColourCells(game(), 2);
  // The progress is stored apart from the picture and must come through both repairs below.
  const auto left = ColorsPanel::Instance().CellsLeft();
  game().Back();
  AwaitLoaded(today);
  // The tile's control without its prefix is the picture's id, which names both the stored file
  // and the tile among the player's works.
  const std::string id = today.substr(std::string_view("picture:").size());
  const std::string path = PicturePath(GamePathsConfig::Get().DailyImagesPath, id);
  // Overwrites the stored picture, leaving the save of its progress as it is.
  WriteText(path, "damaged");

  options_.offline = true;
  Start();
  Press("MyWorkButtonClick");
  // The only copy is damaged and there is no network to fetch another, so the tile must say so and
  // not show a broken picture.
  EXPECT_TRUE(ShowsUnavailable("work:" + id));
  game().SetOnline(true);
  AwaitLoaded("work:" + id);
  // A loaded tile is not enough: the file itself must decode again, or the next start would find
  // the same damage.
  EXPECT_TRUE(DecodeImage(AsBytes(ReadText(path)))) << "not stored again";

  // The second time the damage is met from the daily tab and with a network, so the picture must
  // come without any notice and open with the cells left as before.
  WriteText(path, "damaged");
  options_.offline = false;
  Start();
  Press("DailyButtonClick");
  AwaitLoaded(today);
  game().Tap(today);
  AwaitPicture(game());
  EXPECT_EQ(ColorsPanel::Instance().CellsLeft(), left);
}

}  // namespace
}  // namespace lumora
