/*
 * Plays small sketched pictures on the 2D screen and checks what taps, palette, boosters, finder
 * and bulb do to cells, saves and history. The first two tests call the cell rules directly; the
 * others start the game through the fixture, act on it, and read the result from the screen, the
 * saved preview or the history steps. Colours are numbered as they first appear, from the bottom
 * row up and left to right, so the expected numbers follow from each sketch. Boosters work over
 * time, which is why their results are read after a wait.
 */
#include "coloring2d/palette/colors_panel.h"
#include "coloring2d/picture/cell_rules.h"
#include "coloring2d/picture_test.h"
#include "coloring2d/session/workbook_model.h"
#include "data/preferences/game_data.h"

namespace lumora {
namespace {

using testing::ElementsAre;

class ColoringTest : public PictureTest {
 protected:
  static SpecBoostersModel& Modes() { return WorkbookModel::Instance().SpecBoostersModel; }
  // A step reads as its cells in x:y; form, so one tap gives "2:0;" while a whole fill is a single
  // longer string.
  static std::vector<std::string> Steps() {
    std::vector<std::string> steps;
    for (const HistoryStep& step :
         NewWorkbookManager::Instance()->SaveWork(false)->History2()->Steps) {
      steps.push_back(step.ToString());
    }
    return steps;
  }
  // Until a finished colour hands over to the next.
  void AwaitAutomaticAdvance() { game().Wait(2); }
};

TEST(CellRules, TheDiscHoldsOnlyCellsToColourColumnByColumn) {
  // The columns hold 7, twice 7, twice 5 and twice 3 cells, 37 in all: an offset of 3:1 (squared
  // distance 10) is inside, 3:2 (13) is not.
  EXPECT_EQ(CheckFillNeighbours(Image(9, 9, {1, 2, 3, 255}), {4, 4}).Vectors.size(), 37u);
  // From the bottom left cell, the faint 1:0, the white 1:1 and the clear 2:1 drop out, and column
  // 4 is too far away.
  EXPECT_EQ(CheckFillNeighbours(Sketch({"gw.rr", "rfbrr"}), {0, 0}).ToString(),
            "0:0;0:1;2:0;3:0;3:1;");
}

TEST(CellRules, TheFloodFollowsBrightnessThroughOpenCells) {
  // The start cell 1:1 is already coloured in each progress image and is still listed first; its
  // neighbours follow in the order right, left, below, above. In the second case the flood passes
  // through 'R', which is as bright as red, and stops at green. In the third the coloured 2:1
  // blocks the way to the open red 3:1. Nearly white cells do not spread at all.
  const struct {
    std::vector<std::string> picture, progress;
    std::string reached;
  } cases[] = {
      {{"grg", "rrr", "grg"}, {"...", ".r.", "..."}, "1:1;2:1;0:1;1:0;1:2;"},
      {{"grRrgr", "gggggg"}, {".r....", "......"}, "1:1;2:1;3:1;"},
      {{"frrr", "gggg"}, {".rr.", "...."}, "1:1;"},
      {{"nnn", "nnn"}, {".n.", "..."}, "1:1;"},
  };
  for (const auto& [picture, progress, reached] : cases) {
    EXPECT_EQ(CheckMagicNeighbours1(Sketch(picture), Sketch(progress), {1, 1}).ToString(), reached);
  }
}

TEST_F(ColoringTest, OnlyTheRightColourOnAnOpenCellLeavesATrace) {
  StartWith({"bw.f", "rgrg"});
  EXPECT_EQ(Left(), 5);
  EXPECT_EQ(Picture().NumberAt({1, 0}), 2);
  EXPECT_EQ(Picture().NumberAt({0, 1}), 3);
  EXPECT_FALSE(game().Look().HasControl("colour:4")) << "the faint colour is done from the start";
  EXPECT_TRUE(game().Look().Shows("0%"));

  // With colour 1 selected these are a green cell, a white, a clear and a faint one, then points
  // past the right, left and bottom edges. Half a cell is added to reach a cell's centre, so 3.5
  // lands exactly on the right edge at 4.
  for (const Vec2 miss : {Vec2(1, 0), {1, 1}, {2, 1}, {3, 1}, {3.5f, 0}, {-0.6f, 0}, {0, -1}}) {
    TapCell(miss.x, miss.y);
  }
  EXPECT_EQ(Left(), 5);
  EXPECT_THAT(Saves(), testing::IsEmpty());

  TapCell(2, 0);
  // The second tap finds the cell coloured, so there is still one step, one save and one impact;
  // one cell of five makes 20%.
  TapCell(2, 0);
  EXPECT_EQ(Left(), 4);
  EXPECT_THAT(Saves(), testing::SizeIs(1));
  EXPECT_THAT(Steps(), ElementsAre("2:0;"));
  EXPECT_EQ(game().device().light_impacts, 1);
  EXPECT_TRUE(game().Look().Shows("20%"));
}

TEST_F(ColoringTest, AFinishedColourHandsOverForwardsOnlyAndOnlyWhenAsked) {
  StartWith({"rgbRan"});
  AwaitAutomaticAdvance();
  const auto finish = [&](int number) {
    game().Tap("colour:" + std::to_string(number));
    TapCell(float(number - 1), 0);
    return Selected();
  };
  // Finishing 3 moves on to 4. Finishing 2 skips the finished 3, and 6 keeps the selection
  // although 1 is still open, as nothing follows it.
  EXPECT_EQ(finish(3), 4);
  EXPECT_EQ(finish(2), 4);
  EXPECT_EQ(finish(6), 6);
  GameData::ColorAuto = false;
  EXPECT_EQ(finish(1), 1);
}

TEST_F(ColoringTest, ALongPaletteHasButtonsOnlyInViewAndScrollsToItsEndAndWithTheAdvance) {
  constexpr int kColours = 40;
  Image row(kColours, 1);
  for (int x = 0; x < kColours; ++x) row.At(x, 0) = {uint8_t(6 * x), 90, 160, 255};
  Start();
  Open(row);
  AwaitAutomaticAdvance();
  const ColorsPanel& palette = ColorsPanel::Instance();
  const auto buttons = [&] { return palette.scrollRect->content->children().size(); };
  const auto point_of = [&](const std::string& name) {
    // A named copy is needed: std::ranges::find on a temporary vector returns no usable iterator.
    const std::vector<Control> controls = game().Look().controls;
    const auto control = std::ranges::find(controls, name, &Control::name);
    return control != controls.end() ? std::optional(control->point) : std::nullopt;
  };
  EXPECT_LE(buttons(), 12u);

  game().Wheel(point_of("colour:1").value(), -50);
  game().Wait(1);
  EXPECT_TRUE(point_of("colour:40")) << "the end of the row is in view";
  EXPECT_LE(buttons(), 12u);

  // Finishing colour 7 hands over to colour 20, which had no button near the view.
  for (int number = 8; number < 20; ++number) {
    game().Tap("colour:" + std::to_string(number));
    TapCell(float(number - 1), 0);
  }
  // Colours 8 to 19 are finished by now, so the next open one after 7 is 20.
  game().Tap("colour:7");
  TapCell(6, 0);
  game().Wait(0.5f);
  EXPECT_EQ(Selected(), 20);
  ASSERT_TRUE(point_of("colour:20"));
  EXPECT_NEAR(point_of("colour:20")->x, game().Screenshot().width / 2, 2)
      << "it is brought to the middle";
  const Node& pointer = palette.m_colorPointer->node();
  EXPECT_TRUE(pointer.IsActiveInHierarchy());
  EXPECT_EQ(pointer.parent()->name, "colour:20");
  EXPECT_LE(buttons(), 12u);
}

// Of 34 cells the disc around 1:0 covers columns 0 to 4 in both rows, ten cells including the one
// tapped first, so 24 stay open. Six of the 29 green ones are among them, hence the label 23. The
// disc also finishes colour 2, yet 4 stays selected. The tap at 10:0 lies outside the disc, so a
// second pour would show in the count.
TEST_F(ColoringTest, AFillLeavesTheSelectionAndItsLabelAlone) {
  StartWith({"ggggggggggggggggg", "rbRRggggggggggggR"});
  AwaitAutomaticAdvance();
  TapCell(0, 0);
  game().Tap("colour:4");
  Modes().ChangeFillMode(false);
  TapCell(1, 0);
  TapCell(10, 0);
  game().Wait(1.1f);

  EXPECT_EQ(GameData::FillCount, 4) << "no tap counts while the bucket pours";
  EXPECT_EQ(Left(), 24);
  EXPECT_EQ(Selected(), 4);
  EXPECT_TRUE(game().Look().Shows("23"));
  EXPECT_THAT(Steps(), ElementsAre("0:0;", "1:0;", "0:0;0:1;1:0;1:1;2:0;2:1;3:0;3:1;4:0;4:1;"));
}

TEST_F(ColoringTest, AFloodGivesEachCellItsOwnColourAndKeepsWhatWasPaintedMeanwhile) {
  StartWith({"rRr", "ggb"});
  int completions = 0;
  Picture().OnComplete.Add(&Picture(), [&] { ++completions; });
  GameData::MagicCount = 1;
  Modes().ChangeMagicMode(false);
  TapCell(0, 1);
  EXPECT_FALSE(Modes().MagicMode()) << "that was the last charge";
  // These colour the bottom row while the flood is still under way; the flood then lands as one
  // step of its own. The call after the wait finds nothing open and must not complete the picture
  // again.
  for (int i = 0; i < 3; ++i) Picture().BoosterAutoPaintColor();
  game().Wait(1.1f);
  Picture().BoosterAutoPaintColor();

  EXPECT_EQ(DecodeImage(Picture().GetRes()), Sketch({"rRr", "ggb"}));
  EXPECT_EQ(completions, 1);
  EXPECT_THAT(Steps(), ElementsAre("0:1;", "0:0;", "1:0;", "2:0;", "0:1;1:1;2:1;"));
}

TEST_F(ColoringTest, LeavingWhileABoosterWorksKeepsTheTappedCell) {
  StartWith({"rrr"});
  Modes().ChangeFillMode(false);
  TapCell(1, 0);
  Leave();
  // Longer than a fill takes, so a late one would have had time to reach the save.
  game().Wait(1.2f);
  EXPECT_EQ(DecodeImage(NewestSave()->Preview), Sketch({".r."}));
}

TEST_F(ColoringTest, TheFinderGlidesToTheLowestOpenCellOfTheSelectedColour) {
  // Green cells are at 0:3, 5:2 and 7:2. The lowest row holding one is 2, right of the middle, so
  // the camera ends at a positive x.
  StartWith({"grrrrrrr", "rrrrrgrg", "rrrrrrrr", "rrrrrrrr"});
  game().Tap("colour:2");
  Picture().FindPixel();
  game().Wait(0.5f);
  EXPECT_EQ(View().m_camera->node().position, Vec3(0.25f, 0, -10));
  EXPECT_EQ(View().m_camera->orthographic_size, 0.5f);
}

TEST_F(ColoringTest, TheBulbSwitchesTheTintOnTheSelectedColoursCells) {
  StartWith({"rg"});
  const auto is_tinted = [&](float x) {
    const Image window = game().Screenshot();
    const IVec2 at = PointOf(x + 0.4f, 0.4f);
    // Window points count downwards while image rows count from the bottom, hence the flip. The
    // sample lies near the cell's corner, away from its middle.
    const Color32 shown = window.At(at.x, window.height - at.y);
    return shown.b > shown.r + 30;
  };
  EXPECT_TRUE(is_tinted(0));
  EXPECT_FALSE(is_tinted(1));
  game().Tap("colour:2");
  EXPECT_TRUE(is_tinted(1));
  game().Tap("BulbButton");
  EXPECT_FALSE(is_tinted(1));
  EXPECT_FALSE(GameData::BulbMode);
}

}  // namespace
}  // namespace lumora
