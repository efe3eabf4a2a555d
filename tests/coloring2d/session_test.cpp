/*
 * Follows a work through its life: begun, saved, continued, finished, replayed, and turned away
 * when its data does not fit. Works come about in two ways, by playing on the screen or by storing
 * a progress image directly through the fixture, and are then handed to the game to continue.
 * Results are read from the newest save on disk as well as from the screen, so a state that was
 * shown but not stored would be noticed.
 */
#include "coloring2d/picture_test.h"
#include "data/preferences/game_data.h"
#include "platform/file_system.h"
#include "platform/service.h"

namespace lumora {
namespace {

class SessionTest : public PictureTest {
 protected:
  // A work of the test's picture with that progress image and no history.
  static std::shared_ptr<ISavedWorkData> SaveOf(const ImageInfo& picture, Bytes preview) {
    return GameManager::Instance().SavedWorksList().Save(picture, std::move(preview), nullptr,
                                                         false);
  }
};

TEST_F(SessionTest, APictureIsBegunContinuedAfterARestartAndFinished) {
  Start();
  Press("picture:red_heart");
  AwaitPicture(game());
  const int cells = Left();
  ColourCells(game(), 20);
  Press("BackButtonClick");
  EXPECT_THAT(SentEvents("Game"), testing::ElementsAre(testing::HasSubstr("< 30%")));

  Press("picture:red_heart");
  AwaitPicture(game());
  EXPECT_EQ(Left(), cells - 20);
  ColourCells(game(), 5);

  // Starts the game again without leaving the picture, so the last five cells have to come from
  // what was saved during play.
  Start();
  Press("picture:red_heart");
  AwaitPicture(game());
  EXPECT_EQ(Left(), cells - 25);
  FinishPicture(game());
  AwaitPopup("winPopup");
  ASSERT_THAT(Saves(), testing::SizeIs(1));
  const auto work = NewestSave();
  work->InitHistory();
  EXPECT_TRUE(work->Completed);
  // One step for each cell: the history carries over two continuations without losing or repeating
  // a step.
  EXPECT_EQ(std::ssize(work->History2()->Steps), cells);
}

TEST_F(SessionTest, TheWinWaitsForTheLastFingerAndTheDoneButtonBringsItBack) {
  StartWith({"rr"});
  EXPECT_FALSE(game().Look().HasControl("OkButtonClick"));
  game().Down(1, PointOf(0, 0));
  game().Wait(0.15f);
  // The stroke colours the last cell, but the win is held back until the finger lifts.
  game().Move(1, PointOf(1, 0));
  game().Wait(0.3f);
  EXPECT_TRUE(game().Look().Shows("100%"));
  EXPECT_FALSE(game().Look().HasPopup("winPopup"));
  game().Up(1);
  game().Wait(0.3f);
  EXPECT_TRUE(game().Look().HasPopup("winPopup"));

  // Back closes the popup and leaves the picture open, which now has its done button.
  game().Back();
  Press("OkButtonClick");
  EXPECT_TRUE(game().Look().HasPopup("winPopup"));
}

TEST_F(SessionTest, AutosaveKeepsANearlyOpaqueColourAndAContinuedWorkPicksAnOpenOne) {
  StartWith({"arg"});
  TapCell(0, 0);
  // The save made by the first tap does not yet hold that tap's cell; the wait gives autosave time
  // to write it.
  EXPECT_EQ(DecodeImage(NewestSave()->Preview), Sketch({"..."}));
  game().Wait(30);
  Continue(NewestSave());
  // The first cell has alpha 240. If that were not accepted as coloured, 3 cells would be left and
  // colour 1 selected.
  EXPECT_EQ(Left(), 2);
  EXPECT_EQ(Selected(), 2);
}

TEST_F(SessionTest, AWorkWithNoOpenCellCountsAsComplete) {
  Start();
  Continue(SaveOf(Store(Sketch({"rg"})), EncodePng(Sketch({"rg"}))));
  AwaitPopup("winPopup");
  EXPECT_TRUE(NewestSave()->Completed);
}

TEST_F(SessionTest, AProgressImageThatDoesNotFitIsLeftAloneAndANewWorkBegins) {
  Start();
  // One image decodes but is 2 by 2 for a picture of 3 by 1; the other does not decode.
  for (const Bytes& preview : {EncodePng(Sketch({"rr", "rr"})), Bytes{1, 2, 3}}) {
    const auto old = SaveOf(Store(Sketch({"rrr"})), preview);
    const Bytes file = Service<FileSystem>().Read(old->FullFileName());
    Continue(old);
    EXPECT_EQ(Left(), 3);
    TapCell(0, 0);
    Leave();
    // The new work needs an id of its own, as saving under the old one would overwrite progress
    // that could not be read. No history file may appear beside the old work either.
    EXPECT_NE(NewestSave()->Id, old->Id);
    EXPECT_EQ(Service<FileSystem>().Read(old->FullFileName()), file);
    EXPECT_THAT(Service<FileSystem>().Read(old->FullFileName() + ".his"), testing::IsEmpty());
  }
}

TEST_F(SessionTest, APremiumPictureWaitsOnceAndLosesNothingByIt) {
  Start();
  ImageInfo picture = Store(Sketch({"rgb"}));
  picture.AccessStatus = AccessStatus::Premium;
  GameManager::Instance().StartWorkbook(SaveOf(picture, EncodePng(Sketch({"r.."}))),
                                        ImageOpenType::Continued);
  game().Wait(7.5f);
  EXPECT_FALSE(game().Look().HasPopup("gameScreen"));
  // Pausing in the middle of the wait must not save an empty picture over the red cell already
  // coloured.
  game().SetPaused(true);
  game().SetPaused(false);
  EXPECT_EQ(DecodeImage(NewestSave()->Preview), Sketch({"r.."}));

  game().Wait(3.5f);
  // Colour 1 was finished in the save, so 2 is selected and this tap completes it.
  TapCell(1, 0);
  EXPECT_EQ(Selected(), 3) << "the palette has its counts and advances";

  GameManager::Instance().StartWorkbook(NewestSave(), ImageOpenType::Continued);
  // The second time the picture is there after 0.3 seconds, where the first took more than 7.5.
  game().Wait(0.3f);
  EXPECT_TRUE(game().Look().HasPopup("gameScreen"));
}

TEST_F(SessionTest, APictureThatCannotBeHadLeadsBackToTheMenuAndSaysSo) {
  Start();
  for (const TypeImage type : {TypeImage::Daily, TypeImage::Photo}) {
    GameManager::Instance().StartWorkbook(ImageInfo("missing", "", type), ImageOpenType::New,
                                          MainMenuPage::Library);
    AwaitScene("2D_GamePlay");
    AwaitScene("Home");
    game().Wait(0.5f);
    EXPECT_TRUE(game().Look().Shows("The picture could not be opened"));
    // Time for the first message to pass, so that the second round does not find it still showing.
    game().Wait(4);
  }
}

TEST_F(SessionTest, APictureWithNothingToColourOpensAndIsLeftUnsaved) {
  StartWith({"w."});
  TapCell(0, 0);
  game().Wheel({270, 400}, 3);
  EXPECT_EQ(View().Zoom(), 1);
  // With no cell to colour, the share done has a total of zero and must still read 0%.
  EXPECT_TRUE(game().Look().Shows("0%"));
  Leave();
  EXPECT_THAT(Saves(), testing::IsEmpty());
}

TEST_F(SessionTest, TheFirstPictureBringsTheTutorialAndTheSecondTheRatePrompt) {
  Start(Player::Settled, [] {
    GameData::CountPlayPicture = 0;
    GameData::RateApp = false;
  });
  Open(Sketch({"r"}));
  EXPECT_TRUE(game().Look().HasControl("Continue_1"));
  // Closes the tutorial; the Back inside Leave then leaves the picture.
  game().Back();
  Leave();
  Open(Sketch({"r"}));
  EXPECT_TRUE(game().Look().HasControl("Star_5"));
}

TEST_F(SessionTest, TheReplayPaintsTheHistoryInBatchesAndEndsWholeThoughItIsDamaged) {
  StartWith({"r"});
  const Image picture(30, 21, {9, 9, 9, 255});
  const auto work = SaveOf(ImageInfo("other"), {});
  work->InitHistory();
  // Each of these cells lies just outside the 30 by 21 picture, and must be passed over without
  // ending the replay.
  work->History2()->AddStep({{{-1, 0}, {30, 0}, {0, 21}}});
  // Covers 629 of the 630 cells. No step names the last one, 29:20, so the whole picture at the
  // end cannot come from the steps alone.
  for (int i = 0; i < 629; ++i) work->History2()->AddStep({{{i % 30, i / 30}}});

  ColoringVideo& video = *NewWorkbookManager::Instance()->m_coloringVideo;
  video.Init(Texture::Make(picture), *work);
  game().Wait(10 * Driver::kFrame);
  EXPECT_EQ(std::ranges::count(video.texture()->image().pixels, picture.At(0, 0)), 30);
  game().Wait(200 * Driver::kFrame);
  EXPECT_EQ(video.texture()->image(), picture);
}

}  // namespace
}  // namespace lumora
