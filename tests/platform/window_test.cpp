#include <gmock/gmock.h>

#include "engine/core/resources.h"
#include "engine/engine.h"
#include "engine/renderer.h"
#include "engine/scene/world.h"
#include "platform/window.h"
#include "scenes/kit/ui.h"
#include "support/paths.h"

namespace lumora {
namespace {

// Answers as a driver that this machine lacks would.
class AnsweringBuffer : public WindowBuffer {
 public:
  AnsweringBuffer(SDL_Window* window, Way way, bool keeps_pixels, std::optional<int> age)
      : WindowBuffer(window, way), keeps_pixels_(keeps_pixels), age_(age) {}

  std::optional<int> Age() const override { return age_; }
  bool KeepPixels() const override { return keeps_pixels_; }

 private:
  bool keeps_pixels_;
  std::optional<int> age_;
};

// Where frames mend in place, the buffer's age tells whether it holds the last frame, and so how
// much of a changed frame must be drawn. A frame drawn into an image of its own is copied in
// whole, so there the age says nothing. Whatever the age, a still frame is neither drawn nor
// presented.
TEST(WindowTest, DrawsWholeOnlyAChangedFrameThatMendsInPlaceInABufferLackingTheLastFrame) {
  struct Case {
    bool keeps_pixels;
    std::optional<int> age;
    bool next_whole;
  };
  const Case cases[] = {
      {true, {}, false}, {true, 0, true},    {true, 1, false},  {true, 2, true},
      {true, 3, true},   {false, {}, false}, {false, 0, false}, {false, 1, false},
      {false, 2, false}, {false, 3, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message()
                 << (each.keeps_pixels ? "pixels kept" : "through the image") << ", age "
                 << (each.age ? std::to_string(*each.age) : "untold"));
    // The window outlives the engine, whose textures live in its context.
    Window window({270, 480}, Window::Kind::Offscreen, [&](SDL_Window* sdl, WindowBuffer::Way way) {
      return std::make_unique<AnsweringBuffer>(sdl, way, each.keeps_pixels, each.age);
    });
    const Engine engine;
    Resources::SetRoot(ShareDir() + "/resources");
    const Ui canvas = World::Get().SceneRoot().AddChild("Canvas");
    canvas.Add<Canvas>();
    canvas.Picture(Texture::Make(Image(1, 1, kWhite.To32())));
    const Ui dot = canvas.Picture(Texture::Make(Image(1, 1, kBlack.To32()))).Size(40, 40);

    ASSERT_TRUE(window.DrawAndPresent()) << "the first frame";
    dot.node().position.x += 100;
    ASSERT_TRUE(window.DrawAndPresent());
    EXPECT_EQ(Renderer::RedrawnShare() == 1, each.next_whole);
    EXPECT_FALSE(window.DrawAndPresent()) << "a still frame";
  }
}

// The renderer asks the window about itself just before each frame is drawn into it. A window that
// ends before the engine does leaves it nothing to ask, and the frame is drawn as into any window.
TEST(WindowTest, LeavesTheRendererNothingOfItOnceItHasEnded) {
  const Engine engine;
  std::optional<Window> window(std::in_place, IVec2(270, 480), Window::Kind::Offscreen);
  Resources::SetRoot(ShareDir() + "/resources");
  const Ui canvas = World::Get().SceneRoot().AddChild("Canvas");
  canvas.Add<Canvas>();
  const Ui dot = canvas.Picture(Texture::Make(Image(1, 1, kBlack.To32()))).Size(40, 40);
  ASSERT_TRUE(window->DrawAndPresent());

  window.reset();
  dot.node().position.x += 100;
  EXPECT_TRUE(Renderer::DrawIfChanged());
}

}  // namespace
}  // namespace lumora
