#include "engine/renderer.h"
#include "support/game_test.h"

namespace lumora {
namespace {

// Screens that move on while the player does nothing.
class IdleDrawingTest : public GameTest {
 protected:
  // Over some seconds of frames drawn as the window draws them: the largest share of the window
  // that one frame drew anew once the still part has settled, and every 2/3 s whether the window
  // shows what a whole redraw shows, also before the still part is kept aside.
  float MostRedrawn() {
    float most = 0;
    for (int frame = 1; frame <= 120; ++frame) {
      game().DrawChangedFrame();
      if (frame > 20) most = std::max(most, Renderer::RedrawnShare());
      if (frame != 5 && frame % 40 != 0) continue;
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
    game().DrawFrame();
    const float most = MostRedrawn();
    EXPECT_GT(most, 0) << "nothing moved";
    EXPECT_LT(most, each.at_most);
  }
}

// What stood still is drawn anew once the player has moved it.
TEST_F(IdleDrawingTest, MendsAMovedMapFromWhatItShowsNow) {
  Start();
  for (const char* control : {"chip:Event", "LoadMapEvent"}) Press(control);
  game().Wait(5);
  game().DrawFrame();
  MostRedrawn();
  for (const float by : {200.f, -120.f}) {
    game().Drag({270, 600}, {270, 600 + by});
    const float most = MostRedrawn();
    EXPECT_LT(most, 0.25f) << "after a drag of " << by;
  }
}

}  // namespace
}  // namespace lumora
