/*
 * Tests the user interface from both ends: input events are pushed and judged by the clicks,
 * scroll offsets and back keys they cause, and frames are rendered to an offscreen window and
 * judged by their pixels. InputTest gives its events in canvas units, counted from the centre, and
 * runs a frame after each one. DrawingTest has a window of 270 x 480 pixels, so four canvas units
 * make one pixel there, and its pixel rows count from the bottom.
 */
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/render/graphic.h"
#include "engine/render/screen.h"
#include "engine/renderer.h"
#include "engine/ui/back_key.h"
#include "engine/ui/input.h"
#include "platform/window.h"
#include "scenes/kit/ui.h"
#include "support/engine_test.h"

namespace lumora {
namespace {

using Kind = InputEvent::Kind;
using testing::ElementsAre;
using testing::IsEmpty;

// On a canvas of 1080 x 1920 units, two to the pixel.
class InputTest : public EngineTest {
 protected:
  InputTest() { canvas.Add<Canvas>(); }

  Ui AddButton(Ui parent, const std::string& name) {
    return parent.Box().OnClick({name, {&parent.node(), [this, name] { clicks.push_back(name); }}});
  }
  void Send(Kind kind, Vec2 canvas_point, float notches = 0, bool only_drags = false) {
    Input::Push({kind, 0, Screen::FromCanvas(canvas_point), notches, only_drags});
    Frames();
  }
  void Tap(Vec2 canvas_point) {
    Send(Kind::Down, canvas_point);
    Send(Kind::Up, canvas_point);
  }
  // The list shows 1000 of its 5000 units, so the offset runs from 0 to 4000. It is centred on the
  // canvas and ends 500 units from the middle.
  ScrollView& AddList() {
    const Ui list = canvas.Scroll(Axis::Vertical).Size(1000, 1000);
    AddButton(list.Content(), "row");
    list.Content().node().size_delta.y = 5000;
    return list.Get<ScrollView>();
  }

  Ui canvas = Scene().AddChild("Canvas");
  std::vector<std::string> clicks;
};

TEST_F(InputTest, TheTopMostWidgetGetsThePressAndSmallButtonsAreFingerSized) {
  AddButton(canvas, "page");
  AddButton(canvas, "tiny").Size(20, 20);
  canvas.Panel(kWhite).Top(300);
  canvas.Box().Bottom(300).Blocking();

  // The tiny button reaches 10 units from the centre but takes a press at 60, and no longer at 70,
  // where the page gets it. The plain panel lets a press through to the page; the blocking box
  // swallows the last one.
  for (const Vec2 point : {Vec2(60, -60), {70, 0}, {0, 900}, {0, -900}}) Tap(point);
  EXPECT_THAT(clicks, ElementsAre("tiny", "page", "page"));
}

TEST_F(InputTest, ADragOnAButtonInAListScrollsAndDoesNotClick) {
  const ScrollView& list = AddList();
  Send(Kind::Down, {0, 0});
  // Eighteen units are too few for a drag, so the press still counts as a click.
  Send(Kind::Move, {0, 18});
  Send(Kind::Up, {0, 18});
  EXPECT_EQ(list.Offset(), 0);
  EXPECT_THAT(std::exchange(clicks, {}), ElementsAre("row"));

  Send(Kind::Down, {0, 0});
  Send(Kind::Move, {0, 300});
  // Holding still before letting go takes the speed out of the finger; otherwise the list would
  // glide on past 300.
  Wait(0.5f);
  Send(Kind::Up, {0, 300});
  Wait(1);
  EXPECT_FLOAT_EQ(list.Offset(), 300);

  // Neither where the list is cut off, nor with the right button.
  Tap({0, -700});
  Send(Kind::Down, {0, 0}, 0, /*only_drags=*/true);
  Send(Kind::Up, {0, 0});
  EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(InputTest, ACancelledFingerNeitherClicksNorDragsOn) {
  const ScrollView& list = AddList();
  Send(Kind::Down, {0, 0});
  Send(Kind::Cancel, {0, 0});
  EXPECT_EQ(Input::TouchCount(), 0);

  Send(Kind::Move, {0, 300});
  Send(Kind::Up, {0, 0});
  EXPECT_EQ(list.Offset(), 0);
  EXPECT_THAT(clicks, IsEmpty());

  Tap({0, 0});
  EXPECT_THAT(clicks, ElementsAre("row"));
}

TEST_F(InputTest, AListGlidesOnAfterAFlingAndComesToRestInsideItsEnds) {
  ScrollView& list = AddList();
  const auto fling = [&](float step) {
    Send(Kind::Down, {0, 0});
    for (int i = 1; i <= 6; ++i) Send(Kind::Move, {0, step * float(i)});
    Send(Kind::Up, {0, step * 6});
    Wait(4);
  };
  fling(60);
  EXPECT_GT(list.Offset(), 2 * 360);
  EXPECT_EQ(list.Velocity().y, 0);

  list.ScrollTo(200);
  // From 200 the finger pulls 480 units the other way, past the start, and the list comes back to
  // 0. The hundred notches below overshoot the other end in the same way, which lies at 5000 -
  // 1000 = 4000.
  fling(-80);
  EXPECT_EQ(list.Offset(), 0);
  Send(Kind::Wheel, {0, 0}, -100);
  Wait(1);
  EXPECT_NEAR(list.Offset(), 4000, 0.01f);
}

// The device's own things hear the back key first, then the overlays, then the screens; in each
// layer the one offered last. The first that takes the key has it.
TEST_F(InputTest, TheBackKeyGoesToTheTopMostThatTakesIt) {
  struct Owner : Component {};
  std::vector<std::string> heard;
  const auto offer = [&](Node& parent, const std::string& name, BackLayer layer, bool takes) {
    Component& owner = parent.AddChild(name).Add<Owner>();
    // name and takes are copied because offer has returned by the time a key arrives; heard is
    // shared, so that the handlers all write to one list.
    BackKey::Offer(owner, layer, [&heard, name, takes] {
      heard.push_back(name);
      return takes;
    });
    return Ref(&owner);
  };
  const auto back = [&] {
    heard.clear();
    Input::Push({Kind::Back});
    Frames();
    return heard;
  };
  Node& device = World::Get().DeviceRoot();
  offer(Scene(), "screens", BackLayer::Screens, true);
  const Ref<Component> sheet = offer(device, "sheet", BackLayer::Device, true);
  offer(Scene(), "declining overlay", BackLayer::Overlay, false);
  const Ref<Component> ad = offer(device, "ad", BackLayer::Device, true);

  EXPECT_THAT(back(), ElementsAre("ad"));
  ad->node().DestroyImmediate();
  EXPECT_THAT(back(), ElementsAre("sheet"));
  // An inactive owner is passed over but its offer stays: activated again below, the sheet hears
  // the key without a new one. The overlay returns false, so the key goes on to the screens.
  sheet->node().SetActive(false);
  EXPECT_THAT(back(), ElementsAre("declining overlay", "screens"));

  // Behind a paused game only the device's own things hear it.
  World::Get().SetPaused(PauseReason::Covered, true);
  Frames();
  EXPECT_THAT(back(), IsEmpty());
  sheet->node().SetActive(true);
  EXPECT_THAT(back(), ElementsAre("sheet"));
  BackKey::Withdraw(*sheet);
  EXPECT_THAT(back(), IsEmpty());
}

TEST(Screens, AWindowOfAnotherShapeCentresTheScreen) {
  const Engine engine;
  Screen::SetWindowSize({1600, 800});
  // The screen is at most 3:4 wide: 800 x 3 / 4 = 600, which leaves 500 pixels on either side.
  // Those 600 pixels make 1080 units, so 800 make 1440. Window rows count downwards, so row 800 is
  // the screen's bottom edge.
  EXPECT_EQ(Screen::Size(), Vec2(600, 800));
  EXPECT_EQ(Screen::CanvasSize(), Vec2(1080, 1440));
  EXPECT_EQ(Screen::FromWindow({500, 800}), Vec2(0, 0));
  Screen::SetWindowSize({300, 1000});
  // A narrow window is cut to 3:7, and 300 x 7 / 3 = 700.
  EXPECT_EQ(Screen::Size(), Vec2(300, 700));
}

// A base class, so that the window outlives the engine.
struct OffscreenWindow {
  // Optional because this base is built before EngineTest, while the window is opened only in
  // DrawingTest's constructor, after it.
  std::optional<Window> window;
};

class DrawingTest : public OffscreenWindow, public EngineTest {
 protected:
  DrawingTest() { window.emplace(IVec2(270, 480), Window::Kind::Offscreen); }

  static constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};
};

TEST_F(DrawingTest, OnlyAFrameThatLooksDifferentIsDrawn) {
  const Ui canvas = Scene().AddChild("Canvas");
  canvas.Add<Canvas>();
  const TexturePtr texture = Texture::Make(Image(2, 2, kRed.To32()));
  const Ui picture = canvas.Picture(texture);
  picture.Get<RawImage>().material = Material::Make("Default");
  Text& label = canvas.Label("one").Top(100).Get<Text>();

  const std::function<void()> changes[] = {
      [&] { label.text = "two"; },
      [&] { picture.node().position.x += 8; },
      [&] { texture->SetPixel(1, 1, kBlue.To32()); },
      [&] { picture.Get<RawImage>().material->SetFloat("unused", 1); },
      [&] {
        // Its float has the same value as the one set before but another name, which must count as
        // a change too.
        MaterialPtr renamed = Material::Make("Default");
        renamed->SetFloat("other", 1);
        picture.Get<RawImage>().material = renamed;
      },
      [&] { picture.Get<RawImage>().material->blends = false; },
      [&] { picture.Get<RawImage>().material->solid = true; },
  };
  for (const auto& change : changes) {
    change();
    EXPECT_TRUE(Renderer::DrawIfChanged());
    EXPECT_FALSE(Renderer::DrawIfChanged());
  }
  const Image shot = Renderer::CaptureScreen();
  EXPECT_EQ(shot.At(200, 300), kBlue.To32());
  EXPECT_EQ(shot.At(200, 180), kRed.To32());
}

TEST_F(DrawingTest, ACameraDrawsItsLayersFarToNearWhereItsRaysPoint) {
  const auto add_quad = [](Color color, Vec3 position, int layer) {
    Node& node = Scene().AddChild("quad");
    node.position = position;
    node.size_delta = {1, 1};
    node.layer = layer;
    node.Add<RawImage>().texture = Texture::Make(Image(1, 1, color.To32()));
  };
  add_quad(kRed, {1, 1, -1}, 0);
  add_quad(kBlue, {1, 1, 0}, 0);
  add_quad(kBlue, {-1, -1, 0}, 3);

  Camera& camera = Scene().AddChild("camera").Add<Camera>();
  camera.orthographic_size = 2;
  camera.background = kWhite;
  camera.culling_mask = LayerMask(0);
  // More samples than any driver has.
  camera.target = std::make_shared<RenderTarget>(IVec2(40, 40), 64);
  camera.Render(*camera.target);

  const Image image = camera.target->ReadPixels();
  // Half the height is 2 units, so 40 pixels span 4 and a unit is 10 pixels: (30, 30) lies at (1,
  // 1) from the centre. Red is nearer at z = -1 and wins although blue was added later. The quad
  // at (-1, -1) is in layer 3, outside the mask, so its pixel stays white.
  EXPECT_EQ(camera.ScreenToWorld({30, 30}), Vec3(1, 1, 0));
  EXPECT_EQ(image.At(30, 30), kRed.To32());
  EXPECT_EQ(image.At(10, 10), kWhite.To32());
}

// A frame left undrawn because the window took a new size draws nothing, targets neither.
TEST_F(DrawingTest, ATargetThatChangedInAFrameLeftUndrawnIsDrawnInTheNext) {
  Node& quad = Scene().AddChild("quad");
  quad.size_delta = {4, 4};
  RawImage& look = quad.Add<RawImage>();
  look.texture = Texture::Make(Image(1, 1, kWhite.To32()));
  look.color = kRed;
  Camera& camera = Scene().AddChild("camera").Add<Camera>();
  camera.culling_mask = LayerMask(0);
  camera.target = std::make_shared<RenderTarget>(IVec2(8, 8));
  const Ui canvas = Scene().AddChild("Canvas");
  canvas.Add<Canvas>();
  canvas.Picture(camera.target->texture());

  bool fits = true;
  Renderer::SetWindowQuestions({.fits_layout = [&] { return fits; }});
  ASSERT_TRUE(Renderer::DrawIfChanged());
  look.color = kBlue;
  fits = false;
  // Blue must not count as drawn here: if it did, the next frame would find nothing changed and
  // the target would stay red.
  EXPECT_FALSE(Renderer::DrawIfChanged());
  EXPECT_EQ(Renderer::RedrawnShare(), 0) << "a frame left undrawn";
  fits = true;
  for (int frame = 0; frame < 2; ++frame) Renderer::DrawIfChanged();
  EXPECT_EQ(camera.target->ReadPixels().At(4, 4), kBlue.To32());
  EXPECT_EQ(Renderer::ShownWindow().At(135, 240), kBlue.To32());
}

TEST_F(DrawingTest, AFadedButtonShowsItsShadowWithoutASeam) {
  const Ui canvas = Scene().AddChild("Canvas");
  canvas.Add<Canvas>();
  canvas.Panel(kWhite);
  // An odd number of pixels high, so that the shadow's halves leave a row between them.
  canvas.PillButton("", {"Off", {}}).Size(560, 124).Get<Button>().interactable = false;

  const Image shot = Renderer::CaptureScreen();
  const Color32 middle = shot.At(135, 240);
  EXPECT_NE(middle, kWhite.To32());
  // The button is 560 / 4 by 124 / 4, or 140 by 31 pixels. Faded, it lets what lies beneath show
  // through, so a gap or an overlap between the halves would give a row of another colour.
  for (int y = 233; y <= 247; ++y) EXPECT_EQ(shot.At(135, y), middle) << y;
}

TEST_F(DrawingTest, TextShrinksAndWrapsRatherThanLeaveItsBox) {
  const Ui canvas = Scene().AddChild("Canvas");
  canvas.Add<Canvas>();
  canvas.Panel(kWhite);
  canvas.Label("A line far too long for its box", 80).Size(400, 200);
  canvas.Paragraph("Several words that need more than one line, and smaller type", 80)
      .Size(400, 200);

  const Image shot = Renderer::CaptureScreen();
  // 400 x 200 units are 100 x 50 pixels; two more on each side allow for soft edges.
  const Rect box = Rect::Around({135, 240}, {100, 50}).Grown(2);
  int ink_inside = 0, ink_outside = 0;
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      (box.Contains({x, y}) ? ink_inside : ink_outside) += shot.At(x, y).r < 200;
    }
  }
  EXPECT_GT(ink_inside, 200);
  EXPECT_EQ(ink_outside, 0);
}

}  // namespace
}  // namespace lumora
