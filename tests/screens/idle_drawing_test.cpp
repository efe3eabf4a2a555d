#include "data/preferences/game_data.h"
#include "engine/renderer.h"
#include "support/game_test.h"

namespace lumora {
namespace {

// Screens that move on while the player does nothing.
class IdleDrawingTest : public GameTest {
 protected:
  // Over two seconds of frames drawn as the window draws them: the share of the window that a
  // frame drew anew, on average once the still part has settled, and every 2/3 s whether the
  // window shows what a whole redraw shows, also before the still part is kept aside.
  float MeanRedrawn() {
    constexpr int kSettling = 20, kFrames = 120;
    float sum = 0;
    for (int frame = 1; frame <= kFrames; ++frame) {
      game().DrawChangedFrame();
      if (frame > kSettling) sum += Renderer::RedrawnShare();
      if (frame != 5 && frame % 40 != 0) continue;
      const Image shown = Renderer::ShownWindow();
      EXPECT_TRUE(shown.pixels == Renderer::CaptureWindow().pixels) << "at frame " << frame;
    }
    return sum / (kFrames - kSettling);
  }
};

TEST_F(IdleDrawingTest, RedrawsOnlyWhatMoves) {
  struct Case {
    const char* screen;
    std::vector<std::string> controls;
    float at_most;
    float settle = 5;
    int map_steps_done = 0;
  };
  const std::vector<Case> cases = {
      // The ring round the next picture, its bobbing card and the waving figures.
      {"the untouched map", {"chip:Event", "LoadMapEvent"}, 0.2f},
      // It shakes and twinkles; figures move under the ad banner, where nobody sees them.
      {"the map's gift to open", {"chip:Event", "LoadMapEvent"}, 0.2f, 5, 6},
      {"glittering pictures", {"chip:Magic"}, 0.1f},
      // Its sparkles come and go all over the picture.
      {"a glittering picture open", {"chip:Magic", "picture:unicorn"}, 0.35f},
      // Far more moves in its demonstration than can be told apart thing by thing.
      {"a tutorial", {"QuestionButtonClick", "TutorialButtonClick"}, 0.15f},
      // Its three seconds of countdown.
      {"a rewarded ad's placeholder", {"ShopButtonClick", "gems:9"}, 0.1f, 0.2f},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.screen);
    Start(Player::Settled, [&] { GameData::CurrentStepEventMap1 = each.map_steps_done; });
    for (const std::string& control : each.controls) Press(control);
    game().Wait(each.settle);
    game().DrawFrame();
    const float mean = MeanRedrawn();
    EXPECT_GT(mean, 0) << "nothing moved";
    EXPECT_LT(mean, each.at_most);
  }
}

// What stood still is drawn anew once the player has moved it, in a window that keeps its pixels
// and in one that is drawn through an image of its own.
TEST_F(IdleDrawingTest, MendsAMovedMapFromWhatItShowsNow) {
  for (const bool keeps_pixels : {true, false}) {
    SCOPED_TRACE(keeps_pixels ? "keeping its pixels" : "through an image");
    Start();
    Renderer::SetWindowKeepsPixels(keeps_pixels);
    for (const char* control : {"chip:Event", "LoadMapEvent"}) Press(control);
    game().Wait(5);
    game().DrawFrame();
    MeanRedrawn();
    for (const float by : {200.f, -120.f}) {
      game().Drag({270, 600}, {270, 600 + by});
      EXPECT_LT(MeanRedrawn(), 0.25f) << "after a drag of " << by;
    }
  }
}

}  // namespace
}  // namespace lumora
