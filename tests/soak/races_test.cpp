// Things that fall into the same few frames, as the monkey has found them.
#include "app/game_manager.h"
#include "app/scene_names.h"
#include "data/content/data_manager.h"
#include "screens/tiles/picture_opening.h"
#include "soak/progress.h"
#include "support/game_test.h"
#include "support/painting.h"

namespace lumora {
namespace {

using RacesTest = GameTest;

// Nothing is expected in the body: the test passes when no exception was caught, which the
// fixture's destructor counts after closing the game.
TEST_F(RacesTest, TilesThatStillWaitForTheirPicturesGoWithTheMenu) {
  Start();
  game().Tap("chip:Animals");
  OpenPicture(game(), "strawberry");
}

TEST_F(RacesTest, OfTwoPicturesAskedForInOneFrameTheLaterOpens) {
  Start();
  OpenPicture(game(), "fox");
  // The count of the fox opened on its own, to tell at the end that it is the fox that stands
  // open.
  const int cells = game().Look().left.value();
  OpenFromLibrary(DataManager::Instance().GetImageInfo("strawberry").value(), ImageOpenType::New);
  OpenPicture(game(), "fox");
  EXPECT_EQ(game().Look().left, cells);
}

TEST_F(RacesTest, CellsColouredAfterTheLastSaveAreKeptWhenTheSceneGoes) {
  Start();
  for (const char* picture : {"strawberry", "rubber_duck"}) {
    OpenPicture(game(), picture);
    ColourCells(game(), 1);
    game().SetPaused(true);
    game().SetPaused(false);
    // This cell comes after the pause and resume, so the 2 expected below needs it as well as the
    // first.
    ColourCells(game(), 1);
    GameManager::Instance().StartGame(MainMenuPage::Library);
    AwaitScene(kHomeScene);
    EXPECT_EQ(ColouredCells(*LastWorkOf(picture)), 2) << picture;
  }
}

}  // namespace
}  // namespace lumora
