/*
 * Checks the daily puzzle from its calendar and stored records up to the panel, the play and the
 * stars at the end. The tests of dates and records set the wall clock and the preferences and call
 * the classes directly. The tests of play first reduce the catalogue to one picture, which has to
 * happen before Start, and then open it from the panel. Stars are judged by the pixels on the
 * screen, so one that is dimmed, covered or moved away does not count.
 */
#include <filesystem>

#include "app/serializer/serializer.h"
#include "coloring2d/palette/colors_panel.h"
#include "data/puzzle/level_progress_control.h"
#include "data/puzzle/puzzle_days.h"
#include "drive/open_cells.h"
#include "engine/core/clock.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "scenes/kit/theme.h"
#include "screens/daily/daily_game.h"
#include "support/game_test.h"
#include "support/painting.h"

namespace lumora {
namespace {

// The third wrong tap costs the first star and ten cost two. Time is weighed against the number of
// cells: for 10 cells without errors, 20 s gives two stars, 21 s one and 26 s none, while 60 s for
// 200 cells still gives three.
TEST(DailyGameTest, StarsGoByTimeAndWrongTaps) {
  const struct {
    float seconds;
    int cells, errors, stars;
  } cases[] = {{60, 200, 2, 3}, {60, 200, 3, 2}, {60, 200, 10, 1}, {15, 10, 0, 3},
               {20, 10, 0, 2},  {21, 10, 0, 1},  {26, 10, 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(DailyGame::StarsFor(c.seconds, c.cells, c.errors), c.stars)
        << c.seconds << " s, " << c.errors << " errors";
  }
}

class DailyPuzzleTest : public GameTest {
 protected:
  using Records = std::array<std::string, 3>;
  // The index is the record's age in days, which the loops below rely on.
  const Records kKeys = {"dailytodaydata", "dailyyesterdaydata", "dailyereyesterdaydata"};

  // Makes that packed picture the whole catalogue, and so every day's puzzle.
  void PackOnly(const std::string& id) {
    // Cuts the picture's entry out of the catalogue's text. The id has to occur there, and the "<"
    // after it keeps an id from matching a longer one that begins with it.
    const std::string all = ReadText(ShareDir() + "/pack/images.xml");
    const size_t at = all.find("<Id>" + id + "<");
    const size_t from = all.rfind("<ImageInfo>", at), to = all.find("</ImageInfo>", at);
    // Works on a copy, so the shared pack stays whole for other tests.
    std::filesystem::copy(ShareDir() + "/pack", pack_.path(),
                          std::filesystem::copy_options::recursive);
    // The cut stops before the closing tag of the entry, which is therefore added again here.
    WriteText(pack_ / "images.xml", "<ImagesInfo><Images>" + all.substr(from, to - from) +
                                        "</ImageInfo></Images></ImagesInfo>");
    options_.pack_dir = pack_.path();
  }

  void OpenPanel() {
    Press("DailyButtonClick");
    Press("OpenDailyArt");
  }

  void PlayToday() {
    OpenPanel();
    // The same control first downloads and then plays. The assertion on its label separates the
    // two steps, and if it fails it ends only this helper, not the calling test.
    Press("PressDownloadorPlay");
    ASSERT_TRUE(game().Look().Shows("Play Mar 15"));
    game().Tap("PressDownloadorPlay");
    AwaitPicture(game());
  }

  // Read from the screen, so that stars behind a popup do not count.
  int StarsSeen() {
    const Image screen = game().Screenshot();
    int stars = 0;
    for (const Ref<Node>& star : World::Get().Find<DailyGame>()->fullStarsArray) {
      // Star positions are in canvas units, 1080 across, from the middle of the screen. In a shot
      // 540 wide, a star at x = 200 lies at pixel 270 + 200 * 540 / 1080 = 370.
      const Vec2 at = Vec2(star->WorldPosition()) * float(screen.width) / 1080.f;
      const IVec2 pixel(screen.width / 2 + int(at.x), screen.height / 2 + int(at.y));
      // They go with the popup when it slides away.
      const bool on_screen = glm::all(glm::greaterThanEqual(pixel, IVec2(0))) &&
                             glm::all(glm::lessThan(pixel, IVec2(screen.width, screen.height)));
      // Only the exact reward colour counts, so a star under a dimming layer is not seen.
      stars += star->IsActiveInHierarchy() && on_screen &&
               screen.At(pixel.x, pixel.y) == theme::kReward.To32();
    }
    return stars;
  }

  // The empty stars, between the bars.
  static bool PlateShown() {
    // One outline stands for the whole plate. It must be active, not scaled to nothing, and lie
    // wholly below the top bar.
    const Node& outline = World::Get().Find<DailyGame>()->emptyStarsArray[0]->node();
    const Rect place = outline.WorldRect();
    return outline.IsActiveInHierarchy() && outline.scale.x > 0 &&
           place.Max().y <= Screen::CanvasSize().y / 2 - theme::kTopBarHeight;
  }

  TempDir pack_;
};

TEST_F(DailyPuzzleTest, TheDayTurnsAtEightInUtc) {
  Launch();
  // A minute before eight it is still 28 February, day 31 + 28 = 59 of the year; at eight day 60
  // begins.
  WallClock::Set(DateTime::From(2026, 3, 1, 7, 59));
  EXPECT_EQ(PuzzleDays::GetDailyIdentity(0), "059-2026");
  WallClock::Set(DateTime::From(2026, 3, 1, 8));
  EXPECT_EQ(PuzzleDays::GetDailyIdentity(0), "060-2026");
  EXPECT_EQ(PuzzleDays::GetDailyDateString(-2), "Feb 27");
}

TEST_F(DailyPuzzleTest, RecordsRollByRealDaysAndMalformedOnesCountAsAbsent) {
  Launch();
  WallClock::Set(DateTime::From(2025, 1, 1, 12));
  // Records hold the day of the year, the year and a result, with 99 in a fresh one. 2024 was a
  // leap year, so the day before 1 January 2025 is day 366.
  const Records fresh = {"001-2025-99", "366-2024-99", "365-2024-99"};
  // In order: records up to date but for a malformed one; records one, two and three days old,
  // which move back by as many places and drop out at the end; records from tomorrow; and
  // malformed ones, with a year too large for an int. The best time survives only when today's
  // record was already there, and is otherwise set back to 600.
  const struct {
    Records before, after;
    int best;
  } cases[] = {
      {{"001-2025-2", "366-2024-1", "x"}, {"001-2025-2", "366-2024-1", fresh[2]}, 45},
      {{"366-2024-3", "365-2024-2", "364-2024-1"}, {fresh[0], "366-2024-3", "365-2024-2"}, 600},
      {{"365-2024-3", "364-2024-2", "363-2024-1"}, {fresh[0], fresh[1], "365-2024-3"}, 600},
      {{"364-2024-3", "363-2024-2", "362-2024-1"}, fresh, 600},
      {{"002-2025-3", "001-2025-2", "366-2024-1"}, fresh, 600},
      {{"1-2", "nodata", "1-99999999999-1"}, fresh, 600},
  };
  for (const auto& c : cases) {
    // A reference to the keeper's own field, so the check after the roll reads the new value.
    float& best = LevelProgressControl::control()->dailyTodayPersonalBest = 45;
    for (int age = 0; age < 3; ++age) PrefsWrapper::Set(kKeys[age], c.before[age]);
    PuzzleDays::RollRecordsForward();
    for (int age = 0; age < 3; ++age) {
      EXPECT_EQ(PrefsWrapper::Get<std::string>(kKeys[age]), c.after[age]) << c.before[0];
    }
    EXPECT_EQ(best, c.best) << c.before[0];
  }
}

TEST_F(DailyPuzzleTest, TheKeeperReadsOlderProgressAndIgnoresWhatItCannotUse) {
  // Stores a progress file with three stars on the first level, starts the game and returns what
  // the keeper made of them.
  const auto first_stars_after = [&](const std::string& file, int packs) {
    PlayerData stored(12, packs);
    stored.starsArray[0] = 3;
    Serializer::SaveToFile(data_ / file, stored);
    Launch();
    EXPECT_EQ(LevelProgressControl::control()->progress.starsArray.size(), 720u);
    return LevelProgressControl::control()->progress.starsArray[0];
  };
  Launch();
  // The keeper has 720 levels, which is 12 * 60. The older file with 18 packs is taken over, while
  // the one with 61 packs does not fit and leaves the first level at 0.
  EXPECT_EQ(first_stars_after("lp.dat", 18), 3);
  EXPECT_TRUE(PrefsWrapper::HasKey("SuggestHint"));
  EXPECT_EQ(first_stars_after("lpC10.dat", 61), 0);
  WriteText(data_ / "lpC10.dat", "damaged");
  Launch();
  // A damaged file must end in the default progress, with its three hints.
  EXPECT_EQ(LevelProgressControl::control()->hintPotCount, 3);
}

TEST_F(DailyPuzzleTest, ThePanelCountsDownAndSurvivesAnEmptyCatalogue) {
  // The directory is empty, so there is no catalogue to choose a puzzle from, and the press below
  // must leave the labels at "Download".
  options_.pack_dir = pack_.path();
  Start(Player::Settled, [&] {
    // Day 74 of 2026 is 15 March, so the record is today's and the best time is kept: 545 s is 9 *
    // 60 + 5, shown as 09:05.
    PrefsWrapper::Set(kKeys[0], std::string("074-2026-2"));
    PrefsWrapper::Set("DailyPersonalBest", 545);
  });
  OpenPanel();
  Press("PressDownloadorPlay");
  for (const char* text : {"Today's Personal Best Time is 09:05", "New Daily Puzzle in 19:59",
                           "Download Mar 15", "Download Mar 13"}) {
    EXPECT_TRUE(game().Look().Shows(text)) << text;
  }
  // The countdown to eight o'clock is in hours and minutes, so a minute takes it from 19:59 to
  // 19:58.
  game().Wait(60);
  EXPECT_TRUE(game().Look().Shows("New Daily Puzzle in 19:58"));
  Press("PressCloseButton");
  EXPECT_FALSE(game().Look().HasPopup("daily_art"));
}

TEST_F(DailyPuzzleTest, APuzzleEndsInStarsOverTheWinPopupAndTheNextPictureDoesNot) {
  PackOnly("red_heart");
  Start();
  PlayToday();
  FinishPicture(game());
  // The stars need time to arrive before their pixels can be read.
  game().Wait(2.6f);
  EXPECT_TRUE(game().Look().HasControl("ReturnToMenu"));
  EXPECT_EQ(StarsSeen(), 3);

  Press("ReturnToMenu");
  AwaitScene("Home");
  // The same picture, opened from the library this time, is no puzzle, so it must show neither the
  // plate nor stars.
  OpenPicture(game(), "red_heart");
  EXPECT_FALSE(PlateShown());
  FinishPicture(game());
  game().Wait(2.6f);
  EXPECT_EQ(StarsSeen(), 0);
}

TEST_F(DailyPuzzleTest, APuzzleShowsItIsRatedWhileColouredAndIsRatedAgainAfterARestart) {
  PackOnly("red_heart");
  Start();
  PlayToday();
  // The second round starts from the reset that ends the first, which shows that a restarted
  // puzzle is still rated.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_TRUE(PlateShown());
    EXPECT_EQ(StarsSeen(), 0);
    FinishPicture(game());
    game().Wait(2.6f);
    EXPECT_EQ(StarsSeen(), 3);
    // The question dims them with all else.
    EXPECT_TRUE(MendsAsAWholeRedraw([&] { game().Tap("ClickBtnReset"); }));
    EXPECT_EQ(StarsSeen(), 0);
    // Cancelling must bring back all three stars, as the question only covered them.
    Press("CancelReset");
    EXPECT_EQ(StarsSeen(), 3);
    Press("ClickBtnReset");
    Press("ConfirmReset");
    AwaitPicture(game());
  }
}

TEST_F(DailyPuzzleTest, WrongTapsOnAModelCostAStar) {
  PackOnly("gift_box");
  Start();
  PlayToday();
  // Picks a cube in reach whose number is not the selected one. Tapping it three times makes three
  // errors, the count at which StarsFor takes the first star.
  const std::vector<OpenCell> cubes = ReachableCells();
  const auto wrong = std::ranges::find_if(cubes, [](const OpenCell& cube) {
    return cube.number != ColorsPanel::Instance().SelectedNumber();
  });
  ASSERT_NE(wrong, cubes.end());
  for (int taps = 0; taps < 3; ++taps) game().Tap(wrong->point);
  FinishPicture(game());
  game().Wait(2.6f);
  EXPECT_TRUE(game().Look().HasPopup("winPopup"));
  EXPECT_EQ(StarsSeen(), 2);

  // Closes the win popup, and the stars have to leave the screen with it.
  game().Back();
  game().Wait(1);
  EXPECT_EQ(StarsSeen(), 0) << "they would lie over the top bar";
}

}  // namespace
}  // namespace lumora
