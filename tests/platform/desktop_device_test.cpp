#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "drive/recorders.h"
#include "platform/desktop_device.h"
#include "support/engine_test.h"

namespace lumora {
namespace {

using Clock = std::chrono::steady_clock;

// The desktop's opener is whatever xdg-open the PATH leads to.
class DesktopDeviceTest : public EngineTest {
 protected:
  DesktopDeviceTest() : path_(getenv("PATH")) { setenv("PATH", openers_.path().c_str(), 1); }
  ~DesktopDeviceTest() override { setenv("PATH", path_.c_str(), 1); }

  void Opener(const std::string& script) {
    const std::string file = openers_ / "xdg-open";
    WriteText(file, "#!/bin/sh\n" + script + "\n");
    chmod(file.c_str(), 0755);
  }

  // Frames until the opening has its verdict, for at most a second.
  void AwaitVerdict(const UrlOpeningPtr& opening) {
    const auto start = Clock::now();
    while (!opening->done && Clock::now() - start < std::chrono::seconds(1)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      Frames();
    }
    ASSERT_TRUE(opening->done);
  }

  TempDir openers_;
  std::string path_;
  Window window_{{64, 64}, Window::Kind::Offscreen};
};

TEST_F(DesktopDeviceTest, OpensWithoutWaitingAndKnowsSoonWhenNothingShowsTheAddress) {
  const struct {
    const char* opener;
    bool shown;
  } cases[] = {{"", false},
               {"exit 0", true},
               {"/bin/sleep 0.1; exit 3", false},
               // As a browser that the opener waits for.
               {"exec /bin/sleep 1", true}};
  DesktopDevice device(window_);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.opener);
    if (*c.opener) Opener(c.opener);
    const auto start = Clock::now();
    const UrlOpeningPtr opening = device.OpenUrl("https://lumora.example/terms");
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(50));
    AwaitVerdict(opening);
    EXPECT_EQ(opening->failed, !c.shown);
  }
}

// A browser started by the opener may outlive the game: it must hold none of the game's files, or
// a pipe that the game's output goes to would stay open for as long as the browser runs.
TEST_F(DesktopDeviceTest, StartsTheOpenerWithNothingOpenButItsThreeStreams) {
  int game_pipe[2];
  ASSERT_EQ(pipe(game_pipe), 0);
  const std::string log = data_ / "game.log";
  const int game_file = open(log.c_str(), O_WRONLY | O_CREAT, 0644);
  ASSERT_GE(game_file, 0);

  const std::string listing = openers_ / "fds";
  Opener("exec /bin/ls -l /proc/self/fd > " + listing);
  DesktopDevice device(window_);
  AwaitVerdict(device.OpenUrl("https://lumora.example/terms"));
  for (int i = 0; i < 100 && ReadText(listing).find("total") == std::string::npos; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  const std::string fds = ReadText(listing);
  EXPECT_NE(fds.find("/dev/null"), std::string::npos) << fds;
  EXPECT_EQ(fds.find("pipe:"), std::string::npos) << fds;
  EXPECT_EQ(fds.find(log), std::string::npos) << fds;
  for (const int fd : {game_pipe[0], game_pipe[1], game_file}) close(fd);
}

// The opener may wait for the browser that it started, for as long as that runs.
TEST_F(DesktopDeviceTest, StartsOneOpenerForAnAddressUntilItsVerdictAndAnotherForEachLaterTap) {
  const std::string starts = openers_ / "starts";
  Opener("echo \"$1\" >> " + starts + "; exec /bin/sleep 2");
  DesktopDevice device(window_);
  const auto Started = [&] { return ReadText(starts); };

  const UrlOpeningPtr first = device.OpenUrl("https://lumora.example/store");
  EXPECT_EQ(device.OpenUrl("https://lumora.example/store"), first);
  AwaitVerdict(first);
  EXPECT_FALSE(first->failed);
  AwaitVerdict(device.OpenUrl("https://lumora.example/terms"));
  EXPECT_EQ(Started(), "https://lumora.example/store\nhttps://lumora.example/terms\n");

  // Past the verdict, while the first opener still runs.
  const UrlOpeningPtr again = device.OpenUrl("https://lumora.example/store");
  EXPECT_NE(again, first);
  AwaitVerdict(again);
  EXPECT_FALSE(again->failed);
  AwaitVerdict(device.OpenUrl("https://lumora.example/store"));
  EXPECT_EQ(Started(),
            "https://lumora.example/store\nhttps://lumora.example/terms\n"
            "https://lumora.example/store\nhttps://lumora.example/store\n");
}

// A Ctrl-C in the terminal that started the game, or closing it, leaves the browser be.
TEST_F(DesktopDeviceTest, StartsTheOpenerInASessionOfItsOwn) {
  const std::string ids = openers_ / "ids";
  // The process's own id, its group's and its session's.
  Opener("read -r pid _ _ _ group session _ < /proc/$$/stat; echo $pid $group $session > " + ids);
  DesktopDevice device(window_);
  AwaitVerdict(device.OpenUrl("https://lumora.example/terms"));
  for (int i = 0; i < 100 && ReadText(ids).empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::istringstream read(ReadText(ids));
  pid_t pid = 0, group = 0, session = 0;
  ASSERT_TRUE(read >> pid >> group >> session) << ReadText(ids);
  EXPECT_EQ(session, pid);
  EXPECT_EQ(group, pid);
  EXPECT_NE(session, getsid(0));
}

// The settings may give any text as an address.
TEST_F(DesktopDeviceTest, OpensOnlyWebAddressesAndFilesOfTheGame) {
  const std::string starts = openers_ / "starts";
  Opener("echo \"$1\" >> " + starts);
  DesktopDevice device(window_);
  for (const char* refused : {"--help", "file:///etc/passwd", "javascript:alert(1)",
                              "ftp://lumora.example/", "https://", "lumora.example/terms", ""}) {
    SCOPED_TRACE(refused);
    const UrlOpeningPtr opening = device.OpenUrl(refused);
    EXPECT_TRUE(opening->done && opening->failed);
    EXPECT_TRUE(Logged("not an http or https address"));
  }
  for (const char* taken : {"https://lumora.example/terms", "HTTP://lumora.example/"}) {
    SCOPED_TRACE(taken);
    AwaitVerdict(device.OpenUrl(taken));
  }
  AwaitVerdict(device.OpenFile(data_ / "my #1/picture.png"));
  const std::string file_url = "file://" + data_ / "my%20%231/picture.png";
  EXPECT_EQ(ReadText(starts),
            "https://lumora.example/terms\nHTTP://lumora.example/\n" + file_url + "\n");
  // The driver tells of the same address.
  RecordingDevice recorder;
  recorder.OpenFile(data_ / "my #1/picture.png");
  EXPECT_THAT(recorder.opened_urls, testing::ElementsAre(file_url));
}

TEST_F(DesktopDeviceTest, SaysWhichSignalEndedAnOpener) {
  Opener("kill -TERM $$");
  DesktopDevice device(window_);
  const UrlOpeningPtr opening = device.OpenUrl("https://lumora.example/terms");
  AwaitVerdict(opening);
  EXPECT_TRUE(opening->failed);
  EXPECT_TRUE(Logged("ended by signal 15")) << "the log should name the signal";
  EXPECT_FALSE(Logged("status 0"));
}

}  // namespace
}  // namespace lumora
