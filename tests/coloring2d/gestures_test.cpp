/*
 * Drives the picture screen with raw fingers and the wheel and checks when a gesture paints, pans,
 * zooms or is cut short. Most tests share a square picture of a single colour, so a touched open
 * cell is the right colour and the count of cells left tells exactly how far a stroke got. A
 * finger that rests for 0.15 seconds before moving paints, while one that moves at once pans.
 * Points are worked out from the current camera, so they have to be taken again after the view
 * changes. The last test opens its own larger pictures and looks at what is drawn.
 */
#include "ads/ad_moments.h"
#include "coloring2d/picture_test.h"
#include "coloring2d/screen/new_workbook.h"
#include "data/preferences/game_data.h"
#include "drive/open_cells.h"
#include "rewards/gifts/gift_track.h"
#include "screens/framework/popup_manager.h"

namespace lumora {
namespace {

class GesturesTest : public PictureTest {
 protected:
  static constexpr int kSide = 30, kCells = kSide * kSide;

  // The braces pick the vector's count constructor, as an int is no string: 30 rows of 30 red
  // cells.
  void SetUp() override { StartWith({kSide, std::string(kSide, 'r')}); }
  static float CellPixels() { return PointOf(1, 0).x - PointOf(0, 0).x; }
};

TEST_F(GesturesTest, AHeldFingerPaintsEveryCellItPassesUntilASecondOneLands) {
  game().Down(1, PointOf(3, 10));
  game().Wait(0.15f);
  EXPECT_EQ(Left(), kCells - 1);
  // One jump from column 3 to column 22 colours all 20 cells between, not just the two ends.
  game().Move(1, PointOf(22, 10));
  EXPECT_EQ(Left(), kCells - 20);

  game().Down(2, PointOf(22, 20));
  // The second finger turns the stroke into a pinch. The fingers go from 10 rows apart to 15, so
  // the zoom becomes 1.5 and nothing more is painted.
  game().Move(1, PointOf(22, 5));
  game().Up(2);
  game().Up(1);
  EXPECT_EQ(Left(), kCells - 20);
  EXPECT_NEAR(View().Zoom(), 1.5f, 0.01f);
}

TEST_F(GesturesTest, SwipesAndTheRightButtonPanWithoutPainting) {
  // Zooms in first, since a picture shown whole has no room to pan.
  game().Wheel({270, 400}, 5);
  const Vec2 before = PointOf(15, 15);
  game().Down(1, {200, 400});
  game().Move(1, {230, 400});
  game().Move(1, {260, 440});
  game().Up(1);
  EXPECT_LT(glm::distance(PointOf(15, 15), before + Vec2(60, 40)), 0.1f);

  // The press is pushed as a raw event to set only_drags. It then rests longer than the hold that
  // paints elsewhere, and the move back by 60 and 40 pixels undoes the first pan.
  Input::Push({InputEvent::Kind::Down, 1, Screen::FromWindow({260, 440}), 0, /*only_drags=*/true});
  game().Wait(0.3f);
  game().Move(1, {200, 400});
  game().Up(1);
  EXPECT_LT(glm::distance(PointOf(15, 15), before), 0.1f);
  EXPECT_EQ(Left(), kCells);
}

TEST_F(GesturesTest, ZoomStaysBetweenTheWholePictureAndCellsOfAHundredUnits) {
  game().Down(1, {270, 400});
  // Both fingers start on the same point, so a ratio of distances would divide by zero; the zoom
  // has to stay at 1.
  game().Down(2, {270, 400});
  game().Move(2, {370, 400});
  EXPECT_EQ(View().Zoom(), 1) << "a pinch from no distance";
  game().Wait(0.2f);
  game().Up(1);
  game().Up(2);
  EXPECT_EQ(Left(), kCells);

  game().Wheel({270, 400}, 1);
  EXPECT_FLOAT_EQ(View().Zoom(), 1.1f);
  game().Wheel({270, 400}, 50);
  EXPECT_NEAR(CellPixels() / Screen::PixelsPerCanvasUnit(), 100, 0.1f);
  game().Wheel({270, 400}, -99);
  EXPECT_EQ(View().Zoom(), 1);
}

TEST_F(GesturesTest, EveryCellIsInReachAtEveryShapeOfTheWindow) {
  for (const IVec2 window : {IVec2(540, 960), {768, 1024}, {1080, 2400}, {1280, 720}}) {
    Screen::SetWindowSize(window);
    game().Frame();
    EXPECT_EQ(std::ssize(ReachableCells()), kCells) << window.x << " x " << window.y;
  }
}

TEST_F(GesturesTest, AStrokeColoursNoCellUnderTheBars) {
  // Brings the column of cells beyond the bars at both ends. Adding a tenth per notch would give
  // 2.1, short of the 2.5 asked for below.
  game().Wheel({270, 480}, 11);
  ASSERT_GT(View().Zoom(), 2.5f);
  // Down to the palette bar and the edge of the window, then up to the top bar.
  for (const float to : {955.f, 5.f}) {
    SCOPED_TRACE(to);
    const int left = Left();
    const Vec2 from = PointOf(15, 15);
    game().Down(1, from);
    game().Wait(0.15f);
    game().Move(1, {from.x, to});
    game().Wait(0.2f);
    game().Up(1);
    EXPECT_LT(Left(), left - 2);
    // Of each cell in that column, the edge nearest the picture's middle.
    const float inwards = to > from.y ? 0.45f : -0.45f;
    for (int y = 0; y < kSide; ++y) {
      // Rows count from the bottom, so the downward stroke owns rows 0 to 15 and the upward one 16
      // to 29. Without this, cells of the first stroke would be judged again after the second.
      const bool new_here = (to > from.y) == (y <= 15);
      if (new_here && !Picture().IsOpen({15, y})) {
        EXPECT_TRUE(ReachesPicture(PointOf(15, float(y) + inwards))) << "row " << y;
      }
    }
  }
}

TEST_F(GesturesTest, APopupOverThePictureEndsTheStrokeAndTheHoldUnderIt) {
  // The fixture stores pictures with their gifts already claimed; this brings the boxes back for
  // the last case.
  DataSaveManager::ListImageUnlock()
      .EntryOf(NewWorkbookManager::Instance()->imageInfo().Id)
      .StepClaimGift = 0;
  GameData::BoosterAutoPaint = 5;
  struct Case {
    const char* popup;
    std::function<void()> open;
    const char* close;
  };
  const Case cases[] = {
      {"shop", [] { World::Get().Find<NewWorkbook>()->OpenPopupShop(); }, "FastClose"},
      {"rate prompt", [] { PopupManager::Instance().OpenPopupRate(); }, "FastClose"},
      {"ad", [] { AdMoments::ShowRewarded("Test", nullptr); }, "CloseAd"},
      // As when the stroke itself reaches a box; the boxes come at 48 % and at 95 %.
      {"gift",
       [] {
         while (!ColorsPanel::Instance().IsOfferingGift()) Picture().BoosterAutoPaintColor();
       },
       "NoThanks"},
  };
  float row = kSide - 1;
  for (const Case& each : cases) {
    SCOPED_TRACE(each.popup);
    game().Down(1, PointOf(2, row));
    game().Wait(0.15f);
    game().Move(1, PointOf(5, row));
    each.open();
    game().Wait(1);
    // Counted after the popup is open, because the gift case colours cells itself on the way to
    // its box.
    const int left = Left();
    game().Move(1, PointOf(12, row));
    game().Wait(0.2f);
    game().Up(1);
    EXPECT_EQ(Left(), left) << "a stroke";
    Press(each.close);
    // Each case strokes a fresh row, from 29 down to 26.
    --row;
  }
  // Holds last, as the first cell they colour draws the camera away.
  for (const Case& each : cases) {
    SCOPED_TRACE(each.popup);
    // Kept in a named variable because the iterator found below points into its controls.
    const Sight sight = game().Look();
    game().Down(1, std::ranges::find(sight.controls, "AutoPaintButton", &Control::name)->point);
    game().Wait(0.2f);
    each.open();
    game().Wait(0.2f);
    const int left = Left();
    game().Wait(1);
    EXPECT_EQ(Left(), left) << "a hold";
    Press(each.close);
    // The finger is still down here, so a hold that was merely suspended would go on painting.
    game().Wait(1);
    EXPECT_EQ(Left(), left) << "a hold once the popup has gone";
    game().Up(1);
  }
}

using LargePictureTest = PictureTest;

TEST_F(LargePictureTest, AtEveryZoomTheGreyOrTheNumbersShow) {
  Start();
  for (const int side : {100, 150, 200, 256}) {
    Image picture(side, side);
    for (int i = 0; i < side * side; ++i) {
      picture.pixels[i] = i % 3 ? Color32{200, 0, 0, 255} : Color32{0, 0, 200, 255};
    }
    Open(picture);
    for (int notch = 0; View().Zoom() < View().MaxZoom(); ++notch) {
      // Draws at the current zoom before the two opacities are read.
      game().DrawFrame();
      const RawImage& grey = *Picture().m_grayRenderer;
      // A disabled grey layer counts as 0, since its material keeps an alpha value even while
      // nothing of it is drawn.
      const float shown = std::max(grey.IsEnabled() ? grey.material->GetFloat("_Alpha") : 0,
                                   Picture().m_numbersContent->color.a);
      EXPECT_GE(shown, 0.5f) << side << " cells wide, notch " << notch;
      game().Wheel({270, 400}, 1);
    }
    Leave();
  }
}

}  // namespace
}  // namespace lumora
