#include <sys/stat.h>

#include <chrono>
#include <thread>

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
    while (!opening->done && Clock::now() - start < std::chrono::seconds(1)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      Frames();
    }
    EXPECT_TRUE(opening->done);
    EXPECT_EQ(opening->failed, !c.shown);
  }
}

}  // namespace
}  // namespace lumora
