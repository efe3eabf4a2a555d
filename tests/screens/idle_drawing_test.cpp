#include "engine/renderer.h"
#include "support/game_test.h"

namespace lumora {
namespace {

// Screens that move on while the player does nothing.
class IdleDrawingTest : public GameTest {
 protected:
  // Over some seconds of frames drawn as the window draws them: the largest share of the window
  // that one frame drew anew, and each second whether it shows what a whole redraw shows.
  float MostRedrawn() {
    game().DrawFrame();
    float most = 0;
    for (int frame = 1; frame <= 120; ++frame) {
      game().DrawChangedFrame();
      most = std::max(most, Renderer::RedrawnShare());
      if (frame % 40 != 0) continue;
      const Image shown = Renderer::ShownWindow();
      EXPECT_TRUE(shown.pixels == Renderer::CaptureWindow().pixels) << "at frame " << frame;
    }
    return most;
  }
};

TEST_F(IdleDrawingTest, RedrawsOnlyWhatMoves) {
  struct Case {
    const char* screen;
    std::vector<std::string> controls;
    float at_most;
  };
  const std::vector<Case> cases = {
      // The ring round the next picture, its bobbing card and the waving figures.
      {"the untouched map", {"chip:Event", "LoadMapEvent"}, 0.25f},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.screen);
    Start();
    for (const std::string& control : each.controls) Press(control);
    game().Wait(5);
    const float most = MostRedrawn();
    EXPECT_GT(most, 0) << "nothing moved";
    EXPECT_LT(most, each.at_most);
  }
}

}  // namespace
}  // namespace lumora
