/*
 * Runs the whole game against a local TLS server that answers with one picture. The server's
 * address and certificate go into the options before the start. The tests then wait until the
 * picture reaches the data manager, and check when the server was asked or what the library shows.
 */
#include "data/content/data_manager.h"
#include "support/game_test.h"
#include "support/tls_server.h"

namespace lumora {
namespace {

using ServedGameTest = GameTest;

TEST_F(ServedGameTest, AsksTheServerAgainAfterALongPauseOnceItIsOnline) {
  TlsServer server;
  server.Serve("/api/v1/images", {R"({"data": {"data": [{"name": "New", "category_id": 3}]}})"});
  options_.server = server.Host();
  options_.ca_file = server.CaFile();
  options_.offline = true;
  Start();
  game().Wait(1);
  game().SetOnline(true);
  game().SetPaused(true);
  // The game is online by now but still paused, so no request may have gone out. Ending the pause
  // is what sends it.
  game().Wait(11);
  EXPECT_EQ(server.RequestCount("/api/v1/images"), 0);

  game().SetPaused(false);
  const auto picture = [] { return DataManager::Instance().GetImageInfo("New"); };
  ASSERT_TRUE(game().WaitUntil([&] { return picture().has_value(); }));
  // The reply gives the category only as the number 3, which has to arrive as Animal.
  EXPECT_EQ(picture()->CateAsset, CateAsset::Animal);
}

TEST_F(ServedGameTest, TheServersPicturesJoinThePackedOnesInTheLibrary) {
  TlsServer server;
  server.Serve("/api/v1/images", {R"({"data": {"data": [{"name": "New", "category_id": 3}]}})"});
  options_.server = server.Host();
  options_.ca_file = server.CaFile();
  Start();
  ASSERT_TRUE(
      game().WaitUntil([] { return DataManager::Instance().GetImageInfo("New").has_value(); }));
  game().Wait(0.5f);
  // A packed picture, which the server's list must add to and not replace.
  EXPECT_TRUE(game().Look().HasControl("picture:strawberry"));
}

}  // namespace
}  // namespace lumora
