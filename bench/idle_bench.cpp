#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/core.h>

#include "app/scene_names.h"
#include "data/preferences/game_data.h"
#include "engine/scene/world.h"
#include "ratio.h"

namespace lumora {
namespace {

constexpr IVec2 kTall{1080, 1920};

// Once a screen that moves on by itself has settled: the processor time, the graphics driver's
// threads included, of drawing what moved, to drawing it whole.
double IdleRatio(Driver& game) {
  game.DrawFrame();
  for (int frame = 0; frame < 30; ++frame) game.DrawChangedFrame();
  constexpr int kFrames = 120;
  const double moved = CpuMs([&] {
    for (int frame = 0; frame < kFrames; ++frame) game.DrawChangedFrame();
  });
  const double whole = CpuMs([&] {
    for (int frame = 0; frame < kFrames; ++frame) game.DrawFrame();
  });
  return moved / whole;
}

double MapRatio(int steps_done) {
  BenchGame game({.size = kTall});
  GameData::CurrentStepEventMap1 = steps_done;
  World::Get().LoadScene(kMapScene);
  game->Wait(3);
  return IdleRatio(*game);
}

// The name of the ratio for such a screen.
std::string Idle(std::string_view screen) {
  return fmt::format("{} at 1080x1920, drawing what moved, to drawing it whole", screen);
}

// A server on loopback that takes connections and never answers them.
class SilentServer {
 public:
  SilentServer() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    if (bind(socket_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(socket_, 16) != 0 ||
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      throw std::runtime_error("no loopback port");
    }
    port_ = ntohs(address.sin_port);
  }
  ~SilentServer() { close(socket_); }

  std::string Host() const { return fmt::format("127.0.0.1:{}", port_); }

 private:
  int socket_;
  int port_ = 0;
};

// Its ring, card and figures move on for ever while the player looks on.
RATIO(Idle("An untouched map"), 0.2) { return MapRatio(0); }

// The gift shakes and twinkles until the player opens it.
RATIO(Idle("The map's gift to open"), 0.2) { return MapRatio(6); }

// Each is measured from the moment the last of its controls is tapped.
const bool kIdleScreens = AddRatios(
    0.2,
    {
        {Idle("Glittering pictures"), {"chip:Magic"}},
        // Open to colour, it glitters too.
        {Idle("A glittering picture open"), {"chip:Magic", "picture:unicorn"}},
        // Its little demonstration zooms and pans over numbered cells for as long as it is open.
        {Idle("A tutorial's demonstration"), {"QuestionButtonClick", "TutorialButtonClick"}},
        // Its three-second countdown.
        {Idle("An ad's placeholder counting down"), {"ShopButtonClick", "gems:9"}},
    },
    IdleRatio, {.size = kTall});

RATIO(Idle("The daily pictures' spinner"), 0.2) {
  const SilentServer server;
  BenchGame game({.server = server.Host(), .size = kTall});
  game->Tap("DailyButtonClick");
  return IdleRatio(*game);
}

}  // namespace
}  // namespace lumora
