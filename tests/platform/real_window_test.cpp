#include <GLES3/gl3.h>

#include <cstdlib>

#include "engine/render/screen.h"
#include "engine/renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "support/display_client.h"
#include "support/game_test.h"

namespace lumora {
namespace {

// Calls once while a frame is gathered: after it was laid out, before it is drawn.
class WhileGathered : public Drawable {
 public:
  void Draw(const DrawContext& /*context*/) override {
    if (act) std::exchange(act, nullptr)();
  }
  std::function<void()> act;
};

// The game in a real window on the virtual display that scripts/window-check starts.
class RealWindowTest : public GameTest {
 protected:
  void SetUp() override {
    if (!std::getenv("LUMORA_VIRTUAL_DISPLAY")) GTEST_SKIP() << "run by scripts/window-check";
    window_ = Window::Kind::Desktop;
  }
  void TearDown() override {
    display_.reset();
    Quit();
    unsetenv("SDL_VIDEO_EGL_DRIVER");
  }

  // As on a machine without EGL.
  static void WithoutEgl() { setenv("SDL_VIDEO_EGL_DRIVER", "/nonexistent/libEGL.so.1", 1); }

  // The map moves all the time, so every frame mends a little of it.
  void OpenMap() {
    display_.reset();
    Start();
    for (const char* control : {"chip:Event", "LoadMapEvent"}) Press(control);
    game().Wait(4);
    display_.emplace();
  }

  // Runs frames as the game's loop does until one is shown, and tells how many pixels of what
  // the window shows then differ from what it shows once the same moment is drawn whole.
  int WrongPixelsOfNextFrame(const std::function<void()>& after_events = {}) {
    for (int frame = 0; frame < 3; ++frame) {
      game().PumpEvents();
      if (after_events) after_events();
      if (game().PresentFrame()) break;
    }
    const Image shown = display_->Shown();
    game().PresentWholeFrame();
    const Image whole = display_->Shown();
    const IVec2 laid_out = Screen::WindowSize();
    EXPECT_TRUE(laid_out == IVec2(shown.width, shown.height))
        << "a frame laid out for " << laid_out.x << "x" << laid_out.y << " in a window of "
        << shown.width << "x" << shown.height;
    if (whole.width != shown.width || whole.height != shown.height) {
      ADD_FAILURE() << "the window of " << shown.width << "x" << shown.height << " became "
                    << whole.width << "x" << whole.height << " as it was drawn whole";
      return int(shown.pixels.size());
    }
    int wrong = 0;
    for (size_t i = 0; i < shown.pixels.size(); ++i) wrong += shown.pixels[i] != whole.pixels[i];
    return wrong;
  }

  std::optional<DisplayClient> display_;
};

TEST_F(RealWindowTest, ShowsWhatAWholeRedrawShowsWhileResizedCoveredAndHidden) {
  for (const bool egl : {true, false}) {
    SCOPED_TRACE(egl ? "through EGL" : "without EGL");
    if (!egl) WithoutEgl();
    OpenMap();
    auto& gathered = World::Get()
                         .SceneRoot()
                         .GetInChildren<Canvas>()
                         ->node()
                         .AddChild("probe")
                         .Add<WhileGathered>();
    EXPECT_EQ(WrongPixelsOfNextFrame(), 0) << "before anything happened";
    for (int i = 0; i < 24; ++i) {
      // Quick resizes around the usual size, each to a new shape.
      const IVec2 size(480 + i * 37 % 121, 880 + i * 53 % 121);
      SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
      // Between two frames, where the game hears of it as the next one begins.
      display_->Resize(size);
      EXPECT_EQ(WrongPixelsOfNextFrame(), 0) << "resized between frames";
      // Once a frame has begun: only the window system knows the new size as it is drawn.
      EXPECT_EQ(WrongPixelsOfNextFrame([&] { display_->Resize(size + 9); }), 0)
          << "resized while a frame was made";
      gathered.act = [&] { display_->Resize(size + 18); };
      EXPECT_EQ(WrongPixelsOfNextFrame(), 0) << "resized while a frame was gathered";
      // Sharing it draws the screen without showing it.
      Renderer::CaptureScreen();
      display_->Resize(size);
      EXPECT_EQ(WrongPixelsOfNextFrame(), 0) << "resized after a picture of the screen";
    }
    // On a still screen no frame would follow by itself.
    Press("Back");
    game().Wait(3);
    for (int frame = 0; frame < 20; ++frame) WrongPixelsOfNextFrame();
    ASSERT_FALSE(game().PresentFrame()) << "the library stands still";
    // Moving takes the pixels along.
    display_->Move({30, 20});
    EXPECT_EQ(WrongPixelsOfNextFrame(), 0) << "moved";
    display_->Move({0, 0});
    // What lies under the cover is its own.
    display_->Cover(true);
    WrongPixelsOfNextFrame();
    display_->Cover(false);
    EXPECT_EQ(WrongPixelsOfNextFrame(), 0) << "uncovered";
    display_->Hide(true);
    game().PumpEvents();
    display_->Hide(false);
    EXPECT_EQ(WrongPixelsOfNextFrame(), 0) << "hidden and shown again";
  }
}

TEST_F(RealWindowTest, MendsTheFrameWhenThePointerOrTheFocusComeAndGoOrTheWindowMoves) {
  OpenMap();
  display_->Point(false);
  display_->Focus(false);
  // Keeping the still part of the map aside takes a whole frame.
  for (int frame = 0; frame < 20; ++frame) game().PresentFrame();
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"the pointer comes in", [&] { display_->Point(true); }},
      {"the pointer leaves", [&] { display_->Point(false); }},
      {"the window takes the keyboard", [&] { display_->Focus(true); }},
      {"the window loses it", [&] { display_->Focus(false); }},
      {"the window moves", [&] { display_->Move(IVec2(30, 20)); }},
      {"and back", [&] { display_->Move(IVec2(0)); }},
  };
  for (const auto& [what, happen] : cases) {
    game().PumpEvents();
    game().PresentFrame();
    happen();
    game().PumpEvents();
    ASSERT_TRUE(game().PresentFrame()) << "the map moves";
    EXPECT_LT(Renderer::RedrawnShare(), 0.5f) << what;
  }
}

// The player is not watching then; the ad would close unseen, and its reward with it.
TEST_F(RealWindowTest, ABackKeyThatComesWhileTheWindowIsHiddenLeavesTheAdShown) {
  Start();
  Press("ShopButtonClick");
  Press("gems:9");
  ASSERT_TRUE(game().Look().HasControl("CloseAd"));
  display_.emplace();
  display_->Hide(true);
  display_->PressKey("Escape");
  display_->Hide(false);
  game().PumpEvents();
  game().PresentFrame();
  EXPECT_TRUE(game().Look().HasControl("CloseAd"));

  // Once the window is shown, the key closes the ad.
  display_->PressKey("Escape");
  game().PumpEvents();
  game().PresentFrame();
  EXPECT_FALSE(game().Look().HasControl("CloseAd"));
}

TEST_F(RealWindowTest, WithoutEglOpensTheSameContextTheDesktopsWayAndSaysSo) {
  WithoutEgl();
  options_.verbose = true;
  testing::internal::CaptureStderr();
  Launch();
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::HasSubstr("No OpenGL ES through EGL"));
  EXPECT_THAT(reinterpret_cast<const char*>(glGetString(GL_VERSION)),
              testing::StartsWith("OpenGL ES 3."));
  for (const GLenum channel : {GL_RED_BITS, GL_GREEN_BITS, GL_BLUE_BITS}) {
    GLint bits = 0;
    glGetIntegerv(channel, &bits);
    EXPECT_EQ(bits, 8);
  }
  GLint depth = 0;
  glGetIntegerv(GL_DEPTH_BITS, &depth);
  EXPECT_GE(depth, 24);
}

}  // namespace
}  // namespace lumora
