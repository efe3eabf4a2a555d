/*
 * Plays the 3D colouring scene through the driver, from opening a model to the saved work, and
 * covers camera limits, ad breaks, prompts and models that cannot be opened. The tests act through
 * game() and then read the state from the running game's singletons: the palette for the cells
 * left, the scene for its camera and the list of saves for stored works. A picture has to be
 * playable before its cells are read, so the helpers that open one for play end in AwaitPicture.
 */
#include <filesystem>

#include "app/game_manager.h"
#include "coloring2d/palette/colors_panel.h"
#include "data/preferences/game_data.h"
#include "drive/open_cells.h"
#include "engine/image/codecs.h"
#include "platform/build_settings.h"
#include "platform/service.h"
#include "support/game_test.h"
#include "support/painting.h"
#include "voxel/session/game_controller.h"
#include "voxel/session/game_scene.h"
#include "voxel/vox_samples.h"

namespace lumora {
namespace {

constexpr char kGiftBox[] = "gift_box";
constexpr int kGiftBoxCubes = 106;

// A spread of less than 40 between the channels passes as grey, which leaves room for tints and
// JPEG noise: (120, 130, 140) is grey, (200, 150, 150) is not.
bool IsGrey(Color32 c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) < 40; }

// Serves as a measure of how much of a preview is painted. Bytes that do not decode make value()
// throw and so fail the test.
int ColoredPixels(const Bytes& jpeg) {
  return int(std::ranges::count_if(DecodeImage(jpeg).value().pixels, std::not_fn(IsGrey)));
}

class Coloring3DTest : public GameTest {
 protected:
  static int Left() { return ColorsPanel::Instance().CellsLeft().value(); }
  static Camera& View() { return GameScene::Instance()->mainCamera->camera(); }
  static std::vector<std::string> Saves() {
    return GameManager::Instance().SavedWorksList().GetSaves();
  }
  static std::shared_ptr<SavedWorkData3D> Load(const std::string& id) {
    // Null when the work is not a 3D one.
    return std::dynamic_pointer_cast<SavedWorkData3D>(SavedWorksList::LoadById(id));
  }

  void OpenFromLibrary(const std::string& id) {
    AwaitControl("LibraryButtonClick");
    game().Wait(0.5f);
    game().Tap("picture:" + id);
    AwaitPicture(game());
  }

  // Opens a model that is in no catalogue.
  void OpenModel(const Bytes& file) {
    ImageInfo picture("model");
    picture.Is3D = true;
    NavigationService::Navigate(std::make_shared<GameNavigationArgs>(
        picture, std::make_shared<CashImage3D>(CashImage{file}), nullptr));
    // Waits for the scene only, because a damaged model gets this far too and is then sent back to
    // the menu.
    AwaitScene(k3DScene);
  }

  // A wall of 5 x 5 cubes: number 1, and number 2 in the middle.
  void OpenWall() {
    // The second voxel list writes into the same model and changes just the middle cube, which
    // leaves 24 cubes of number 1 and one of number 2.
    OpenModel(vox::File({vox::Block(5, 1, 5), vox::Voxels({{2, 0, 2, 2}}),
                         vox::Palette({{255, 0, 0, 255}, {0, 160, 0, 255}})}));
    AwaitPicture(game());
  }

  static Vec2 PointOf(int number) {
    const std::vector<OpenCell> cells = ReachableCells();
    // When no reachable cell has the number, the index equals the size and at() throws.
    return cells.at(std::ranges::find(cells, number, &OpenCell::number) - cells.begin()).point;
  }

  // Beside the number, which is written in the middle of the face.
  Color32 FaceAt(Vec2 point) {
    const Image shot = game().Screenshot();
    // The image's rows run the other way from the point's y: in a shot 800 high, y 100 reads row
    // 699.
    return shot.At(int(point.x) - 22, shot.height - 1 - int(point.y));
  }
};

TEST_F(Coloring3DTest, AModelIsColouredOverTwoVisitsAndSavedToTheGallery) {
  Start();
  OpenFromLibrary(kGiftBox);
  EXPECT_EQ(Left(), kGiftBoxCubes);
  ColourCells(game(), 20);
  const std::vector<bool> progress = GameController::Instance().Progress();
  game().Tap("BackButtonClick");
  AwaitScene(kHomeScene);
  ASSERT_EQ(Saves().size(), 1);
  const int begun_pixels = ColoredPixels(Load(Saves()[0])->Preview);
  EXPECT_GT(begun_pixels, 500);

  OpenFromLibrary(kGiftBox);
  // Opening the same picture from the library goes on with the saved work instead of starting a
  // new one.
  EXPECT_EQ(Left(), kGiftBoxCubes - 20);
  EXPECT_EQ(GameController::Instance().Progress(), progress);
  FinishPicture(game());
  EXPECT_EQ(ColorsPanel::Instance().txtProgress->text, "100%");
  AwaitPopup("winPopup");
  // Still one save: finishing updates the work that was begun.
  ASSERT_EQ(Saves().size(), 1);
  const auto work = Load(Saves()[0]);
  EXPECT_TRUE(work->Completed);
  EXPECT_EQ(work->Progress, std::vector(kGiftBoxCubes, true));
  EXPECT_GT(ColoredPixels(work->Preview), begun_pixels);

  game().Wait(0.5f);
  EXPECT_TRUE(game().Look().Shows("Beautiful!"));
  Press("SaveButtonClick");
  int exported = 0;
  // The exported picture is known by its content and not by its name: it must hold more colour
  // than the half-done preview did.
  for (const auto& file : std::filesystem::recursive_directory_iterator(gallery_.path())) {
    const std::string bytes = file.is_regular_file() ? ReadText(file.path()) : "";
    if (!bytes.empty() && ColoredPixels({bytes.begin(), bytes.end()}) > begun_pixels) ++exported;
  }
  EXPECT_EQ(exported, 1);

  // A finished work opens straight into its popup.
  Press("ReturnToMenu");
  AwaitScene(kHomeScene);
  GameManager::Instance().StartWorkbook(work, ImageOpenType::Continued);
  AwaitPopup("winPopup");
}

TEST_F(Coloring3DTest, TheSelectedNumberStandsOutAndAWrongTapFlashes) {
  Start();
  OpenWall();
  const Vec2 right = PointOf(1), wrong = PointOf(2);
  // The selected number is red in the palette, yet its uncoloured cubes are marked in blue.
  EXPECT_GT(FaceAt(right).b, FaceAt(right).r + 80);
  EXPECT_TRUE(IsGrey(FaceAt(wrong)));

  game().Tap(wrong);
  // The flash takes the colour of the selected number, here red, and not that of the cube.
  EXPECT_GT(FaceAt(wrong).r, FaceAt(wrong).g + 150);
  game().Wait(0.15f);
  EXPECT_TRUE(IsGrey(FaceAt(wrong)));
  // Neither the tap nor the flash coloured a cube.
  EXPECT_EQ(Left(), 25);

  // With this setting off, cubes of the selected number stay grey like the rest. The wall is
  // opened anew, so the points found above still fit.
  GameData::BulbMode = false;
  game().Back();
  AwaitScene(kHomeScene);
  OpenWall();
  EXPECT_TRUE(IsGrey(FaceAt(right)));
}

TEST_F(Coloring3DTest, AHeldStrokeColoursAndAFinishedColourHandsOver) {
  Start();
  OpenWall();
  game().Wait(2);
  const std::vector<OpenCell> cells = ReachableCells();
  game().Down(0, cells.front().point);
  // The finger rests before it moves, and the moves that follow colour cubes.
  game().Wait(0.2f);
  // One move from the bottom of the first column to its top.
  game().Move(0, cells[4].point);
  // The stroke also colours the cubes between its two points, so one move takes five: 25 - 5 = 20.
  EXPECT_EQ(Left(), 20);
  for (const OpenCell& cell : cells) game().Move(0, cell.point);
  // The stroke crosses the middle cube as well, but that has number 2 and is left over. Number 1
  // is then finished, so the selection passes on.
  EXPECT_EQ(Left(), 1);
  EXPECT_EQ(ColorsPanel::Instance().SelectedNumber(), 2);

  game().Move(0, PointOf(2));
  game().Wait(0.3f);
  EXPECT_EQ(Left(), 0);
  // The same stroke colours the last cube, but the popup waits until the finger is lifted.
  EXPECT_FALSE(game().Look().HasPopup("winPopup"));
  game().Up(0);
  AwaitPopup("winPopup");
}

TEST_F(Coloring3DTest, DragsOrbitAndPinchAndWheelZoomWithinLimits) {
  Start();
  OpenFromLibrary("rubber_duck");
  const auto drag = [&](Vec2 from, Vec2 to) {
    game().Drag(from, to, 2);
    return EulerAngles(View().node().rotation);
  };
  // The view opens at a yaw of 325 degrees, and 90 pixels turn it by 30, a third of a degree for
  // each pixel.
  EXPECT_NEAR(drag({100, 400}, {190, 400}).y, 325 + 30, 0.1f);
  // The tilt stops at 80 degrees either way, however long the drag; -80 reads as 280.
  EXPECT_NEAR(drag({270, 150}, {270, 750}).x, 80, 0.1f);
  EXPECT_NEAR(drag({270, 750}, {270, 150}).x, 360 - 80, 0.1f);

  const float size = View().orthographic_size;
  game().Down(0, {270, 400});
  // Both fingers start on one point, so there is no distance to compare with yet. The first move
  // only sets it, at 60 pixels; the next doubles it to 120 and halves the view size.
  game().Down(1, {270, 400});
  game().Move(1, {330, 400});
  EXPECT_EQ(View().orthographic_size, size);
  game().Move(1, {390, 400});
  EXPECT_FLOAT_EQ(View().orthographic_size, size / 2);
  game().Up(1);
  game().Up(0);
  // The fade grows as the view closes in: a size of 10 would give 0.5. At 25 the formula would be
  // negative, and the fade is 0.
  EXPECT_FLOAT_EQ(GameController::Instance().Cubes()->depth_fade, (15 - size / 2) / 10);

  game().Wheel({200, 300}, -40);
  EXPECT_EQ(View().orthographic_size, 25);
  EXPECT_EQ(GameController::Instance().Cubes()->depth_fade, 0);
  game().Wheel({200, 300}, 40);
  EXPECT_EQ(View().orthographic_size, 3);
  EXPECT_EQ(GameController::Instance().CellsColored(), 0);
}

TEST_F(Coloring3DTest, ALargeModelOpensWithinItsZoomRange) {
  Start();
  OpenFromLibrary("lighthouse");
  const float opening = View().orthographic_size;
  // This model needs more than the usual outer limit of 25, so its opening size becomes the limit.
  // Each wheel step changes the size by a factor of 1.1.
  EXPECT_GT(opening, 25);
  game().Wheel({270, 400}, -1);
  EXPECT_FLOAT_EQ(View().orthographic_size, opening) << "no further out";
  game().Wheel({270, 400}, 1);
  EXPECT_FLOAT_EQ(View().orthographic_size, opening / 1.1f);
  game().Wheel({270, 400}, -1);
  EXPECT_FLOAT_EQ(View().orthographic_size, opening);

  game().Down(0, {270, 400});
  game().Down(1, {300, 400});
  game().Move(1, {330, 400});
  game().Up(1);
  game().Up(0);
  EXPECT_FLOAT_EQ(View().orthographic_size, opening / 2);
}

TEST_F(Coloring3DTest, ClosingTheGameSavesAndProgressThatDoesNotFitIsLeftAlone) {
  Start();
  OpenFromLibrary(kGiftBox);
  game().SetPaused(true);
  game().SetPaused(false);
  // Pausing saves nothing while no cube is coloured.
  EXPECT_TRUE(Saves().empty());
  ColourCells(game(), 3);

  Start();
  const auto work = Load(Saves().at(0));
  EXPECT_EQ(std::ranges::count(work->Progress, true), 3);
  // Stores one flag more than the model has cubes, 107 for 106, so the progress cannot be matched
  // to it.
  GameManager::Instance().SavedWorksList().Save3D(work->ImageInfo, work->Preview, work, true,
                                                  std::vector(kGiftBoxCubes + 1, true));
  const std::string old_file = ReadText(work->FullFileName());
  GameManager::Instance().StartWorkbook(work, ImageOpenType::Continued);
  AwaitPicture(game());
  EXPECT_EQ(Left(), kGiftBoxCubes);
  game().Back();
  ASSERT_EQ(Saves().size(), 2);
  // The comparison picks the new work: it gives index 1 when the old one comes first, and 0
  // otherwise.
  EXPECT_FALSE(Load(Saves()[Saves()[0] == work->Id])->Completed);
  EXPECT_EQ(ReadText(work->FullFileName()), old_file);
}

TEST_F(Coloring3DTest, AnAdBreakHidesTheModelForAMomentAndSpoilsNoSnapshot) {
  // Lets interstitial ads arrive, which the break needs.
  Start(Player::Settled, [] { Service<BuildSettings>().no_fill.erase(AdFormat::Interstitial); });
  OpenWall();
  ColourCells(game(), 2);
  game().Wait(31);
  // By now a save exists although the picture is still open. Its preview is kept to compare with
  // the one after the ad.
  const Bytes snapshot = Load(Saves().at(0))->Preview;
  EXPECT_GT(ColoredPixels(snapshot), 500);

  game().Wait(27);
  AwaitPopup("adsBreakPopup");
  // The model's camera rests while the popup covers it.
  EXPECT_FALSE(View().IsRunning());
  Press("CloseAd");
  EXPECT_EQ(Load(Saves().at(0))->Preview, snapshot);
  EXPECT_THAT(SentEvents("Ads_Inter"), testing::ElementsAre(testing::HasSubstr("Break")));
  EXPECT_EQ(ColourCells(game(), 1), 1);
  EXPECT_EQ(Left(), 22);
}

TEST_F(Coloring3DTest, APremiumModelWaitsOnceAndTheRatePromptLiesOverIt) {
  Start(Player::Settled, [] {
    // With two pictures already counted and no rating given, this opening brings up the rate
    // prompt.
    GameData::CountPlayPicture = 2;
    GameData::RateApp = false;
  });
  game().Tap("picture:little_car");
  Press("WatchAdsToUnLock");
  WatchRewardedAd();
  AwaitScene(k3DScene);
  game().Wait(0.1f);
  EXPECT_TRUE(GameScene::Instance()->m_videoWaiter->IsActive());
  AwaitPopup("ratePopup");
  EXPECT_FALSE(View().IsRunning());
  game().Back();
  AwaitPicture(game());
  EXPECT_EQ(ColourCells(game(), 1), 1);

  Press("BackButtonClick");
  AwaitControl("picture:little_car");
  game().Tap("picture:little_car");
  // No ad is watched on this second visit, and half a second is enough to reach the game.
  game().Wait(0.5f);
  EXPECT_TRUE(game().Look().HasPopup("gameScreen"));
}

TEST_F(Coloring3DTest, ADoubleTapOnOkShowsTheUnfinishedWorkOnce) {
  Start();
  OpenWall();
  const auto controls = game().Look().controls;
  const auto ok = std::ranges::find(controls, "OkButtonClick", &Control::name);
  ASSERT_NE(ok, controls.end());
  // Both taps go to a point found beforehand, because the second must land even if the button has
  // gone by then.
  game().Tap(ok->point);
  game().Tap(ok->point);
  game().Wait(0.5f);
  EXPECT_EQ(SentEvents("Game").size(), 1);
  EXPECT_FALSE(Load(Saves().at(0))->Completed);
  EXPECT_FALSE(game().Look().Shows("Beautiful!"));
  EXPECT_FALSE(World::Get().FindNode("ConfettiRain")) << "no confetti";

  game().Back();
  game().Wait(1);
  Press("ShareButtonClick");
  EXPECT_TRUE(game().Look().HasPopup("winPopup"));
}

TEST_F(Coloring3DTest, AModelThatCannotBeOpenedLeadsBackToTheMenuAndSaysSo) {
  // Voxels on every second cell never touch, so all 114688 of them are visible, more than the
  // loader takes. For example, i = 129 gives the cell (2, 2, 0).
  std::vector<vox::Voxel> apart;
  for (int i = 0; i < 128 * 128 * 7; ++i)
    apart.push_back({i % 128 * 2, i / 128 % 128 * 2, i / 128 / 128 * 2, 1});
  Bytes cut_short = vox::File({vox::Block(2, 2, 2)});
  cut_short.resize(cut_short.size() - 3);
  // In turn: a model without voxels, one with too many cubes, and one whose last bytes are
  // missing.
  const Bytes models[] = {vox::File({vox::Size(2, 2, 2)}),
                          vox::File({vox::Size(256, 256, 14), vox::Voxels(apart)}), cut_short};
  Start();
  for (const Bytes& model : models) {
    OpenModel(model);
    AwaitScene(kHomeScene);
    AwaitControl("LibraryButtonClick");
    game().Wait(0.5f);
    EXPECT_TRUE(game().Look().Shows("The picture could not be opened")) << model.size();
    game().Wait(5);
    EXPECT_FALSE(game().Look().Shows("The picture could not be opened")) << model.size();
  }
  EXPECT_TRUE(Saves().empty());

  // This model is not at hand and would have to be fetched, which fails offline.
  game().SetOnline(false);
  ImageInfo unreachable("far_away");
  unreachable.Is3D = true;
  GameManager::Instance().StartWorkbook(unreachable, ImageOpenType::New, MainMenuPage::Library);
  game().Wait(0.5f);
  EXPECT_TRUE(game().Look().Shows("The picture could not be opened"));
  EXPECT_EQ(game().Look().scene, kHomeScene);
}

}  // namespace
}  // namespace lumora
