/*
 * Plays the game against a test TLS server that stalls, trickles, breaks its replies or has a
 * wrong certificate, and expects pictures to stay playable. StartWith gives the game a CurlNetwork
 * aimed at that server and times the frames from then on. The fixture's destructor judges the
 * longest frame, so a freeze fails a test whose own steps all pass. The tests set the server's
 * replies before StartWith.
 */
#include <fmt/format.h>

#include <chrono>

#include "engine/engine.h"
#include "engine/image/codecs.h"
#include "platform/build_settings.h"
#include "platform/network/curl_network.h"
#include "platform/service.h"
#include "soak/soak_test.h"
#include "support/painting.h"
#include "support/tls_server.h"

namespace lumora {
namespace {

using Clock = std::chrono::steady_clock;
using Fault = TlsServer::Fault;

class NetworkFaultsTest : public PlainGameTest, public Object {
 protected:
  // A frame that waited for a stalled server would last as long as the patience. The slowest
  // honest frame, the first under an emulator on a busy machine, takes some 6 s.
  static constexpr double kFrozenSeconds = 10;
  static_assert(kFrozenSeconds < CurlNetwork::Options().patience_seconds);

  ~NetworkFaultsTest() override { EXPECT_LT(longest_frame_, kFrozenSeconds); }

  void StartWith(const TlsServer& server, long patience_seconds,
                 long deadline_seconds = CurlNetwork::Options().deadline_seconds) {
    options_.server = server.Host();
    Start(Player::Settled, [&] {
      CurlNetwork::Options network{server.Host(), server.CaFile(), patience_seconds};
      network.deadline_seconds = deadline_seconds;
      Provide<Network, CurlNetwork>(network);
      // Set before the first frame, which would otherwise be measured from the clock's epoch and
      // could look far too long.
      frame_start_ = Clock::now();
      Engine::OnFrameStart().Add(this, [this] {
        // A frame lasts until the next one starts: starts at 3.0 s and 3.4 s give 0.4 s. What the
        // test does in between counts too.
        const Clock::time_point last = std::exchange(frame_start_, Clock::now());
        longest_frame_ =
            std::max(longest_frame_, std::chrono::duration<double>(frame_start_ - last).count());
      });
    });
  }

  void Play(const std::string& picture) {
    Press("picture:" + picture);
    AwaitPicture(game());
    EXPECT_EQ(ColourCells(game(), 1), 1);
    game().Back();
    AwaitControl("LibraryButtonClick");
  }

  void PlayThePackedGame(const TlsServer& server) {
    StartWith(server, CurlNetwork::Options().patience_seconds);
    Press("DailyButtonClick");
    Press("LibraryButtonClick");
    Play(k2D);
    Play(k3D);
    Quit();
  }

 private:
  Clock::time_point frame_start_;
  double longest_frame_ = 0;
};

TEST_F(NetworkFaultsTest, TheGamePlaysOnWhileTheServerStalls) {
  TlsServer server;
  for (const char* path : {BuildSettings::kCataloguePath, BuildSettings::kDailyListPath}) {
    server.Serve(path, {.body = R"({"data": []})", .fault = Fault::Stall});
  }
  PlayThePackedGame(server);
  // Without a request the stall would never have been met, and the test would prove nothing.
  EXPECT_GT(server.RequestCount(BuildSettings::kCataloguePath), 0);
}

TEST_F(NetworkFaultsTest, AServerThatTricklesIsGivenUpAtTheDeadlineAndTheGamePlaysOn) {
  TlsServer server;
  const std::string paths[] = {BuildSettings::kCataloguePath, BuildSettings::kDailyListPath};
  // Ten seconds each, and never slow enough to count as a stall.
  for (const std::string& path : paths) {
    server.Serve(path, {.body = std::string(2000, ' '), .fault = Fault::Trickle});
  }
  StartWith(server, CurlNetwork::Options().patience_seconds, /*deadline_seconds=*/2);
  // A body takes far longer than the 2 s deadline, so the requests end by being given up, which
  // the log must confirm for both paths.
  ASSERT_TRUE(game().WaitUntil([] { return !Service<Network>().HasOpenRequests(); }, 5));
  const std::string log = ReadText(data_ / "logs/lumora.log");
  for (const std::string& path : paths) {
    EXPECT_THAT(log, testing::HasSubstr("Gave up on " + server.Url(path) + " after 2 s"));
  }
  Play(k2D);
  Quit();
}

TEST_F(NetworkFaultsTest, TheGamePlaysOnBesideAServerWithAWrongCertificate) {
  // The temporary lives until the call returns, so the server is there for the whole play.
  PlayThePackedGame(TlsServer("10.1.2.3"));
}

TEST_F(NetworkFaultsTest, APictureThatNeverArrivesLeadsBackAndOpensOnceTheServerIsWell) {
  const std::string png(AsText(EncodePng(Image(8, 8, {0, 0, 200, 255}))));
  // The redirect to a local file must fail like the rest. Were it followed, the picture could open
  // without the server and would not lead back.
  const std::pair<std::string, TlsServer::Reply> faults[] = {
      {"stall", {.body = png, .fault = Fault::Stall}},
      {"reset", {.fault = Fault::Reset}},
      {"truncate", {.body = png, .fault = Fault::Truncate}},
      {"redirect", {"", 302, fmt::format("file://{}/{}.bin", options_.pack_dir, k2D)}},
      {"nonsense", {"<html>"}},
  };
  TlsServer server;
  std::vector<std::string> records;
  for (const auto& [name, reply] : faults) {
    server.Serve("/" + name, reply);
    records.push_back(
        fmt::format(R"({{"name": "{}", "is_premium": 0, "path": {{"url": {{"full": "{}"}}}}}})",
                    name, server.Url("/" + name)));
  }
  server.Serve(BuildSettings::kCataloguePath,
               {fmt::format(R"({{"data": {{"data": [{}]}}}})", fmt::join(records, ","))});
  StartWith(server, /*patience_seconds=*/1);

  for (const auto& [name, reply] : faults) {
    SCOPED_TRACE(name);
    game().Wait(0.2f);
    game().Tap("picture:" + name);
    // No back key is pressed here: the picture that failed has to leave its scene by itself.
    AwaitScene("2D_GamePlay");
    AwaitControl("LibraryButtonClick");
    // The same path now serves a sound image, so Play gets through only if the failure was not
    // kept.
    server.Serve("/" + name, {png});
    Play(name);
  }
  Quit();
}

}  // namespace
}  // namespace lumora
