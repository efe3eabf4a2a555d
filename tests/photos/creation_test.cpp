/*
 * Drives the way from a camera or gallery image to a picture that is being coloured, by working
 * the running game's controls. A test prepares images or cameras, opens the popup with
 * OpenCreation(), frames or reduces the image there and confirms it; the stored photo, its PNG
 * file and the saved works are then checked. Helpers such as popup(), Shown() and Photos() look up
 * live objects at each call, so they need a started game, and the first two an open popup.
 */
#include <fmt/core.h>

#include <filesystem>
#include <random>
#include <set>

#include "ads/ad_moments.h"
#include "ads/ads_manager.h"
#include "ads/services/firebase_remote_config_manager.h"
#include "app/game_manager.h"
#include "data/storage/game_paths_config.h"
#include "engine/image/transform.h"
#include "engine/render/screen.h"
#include "photos/creation/creation_popup.h"
#include "platform/camera/still_cameras.h"
#include "platform/local/gallery_sheet.h"
#include "platform/service.h"
#include "support/game_test.h"
#include "support/painting.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

constexpr Color32 kRed{200, 0, 0, 255}, kGreen{0, 200, 0, 255}, kBlue{0, 0, 200, 255};
constexpr Color32 kPaper{255, 255, 255, 255};

// Twice as wide as high: a middle square that is red on the left and green on the right, between
// two blue margins.
Image Flag() {
  Image flag(200, 100, kBlue);
  for (int y = 0; y < 100; ++y) {
    for (int x = 50; x < 150; ++x) flag.At(x, y) = x < 100 ? kRed : kGreen;
  }
  return flag;
}

// The generator starts from its default seed, so two calls with the same side give the same image
// and a test can compare against a fresh one. Random bytes also hardly compress, which makes the
// size of the PNG predictable.
Image Noise(int side) {
  Image noise(side, side);
  std::mt19937 random;
  for (Color32& c : noise.pixels)
    c = {uint8_t(random()), uint8_t(random()), uint8_t(random()), 255};
  return noise;
}

size_t ColorCount(const Image& image) {
  return std::set(image.pixels.begin(), image.pixels.end()).size();
}

class CreationTest : public GameTest {
 protected:
  // Whatever webcam the machine has stays out of it.
  CreationTest() { options_.camera = data_.path() + "/no-such-camera"; }

  std::string AddToGallery(const std::string& name, const Image& image) {
    const std::string path = gallery_.path() + "/" + name;
    WriteText(path, std::string(AsText(EncodePng(image))));
    return path;
  }

  // Services that must be there at launch, such as a test's own cameras, are provided in
  // before_launch, which is handed to Start().
  void OpenCreation(const std::function<void()>& before_launch = {}) {
    Start(Player::Settled, before_launch);
    Press("CreateButtonClick");
    Press("StartCreating");
  }

  void Pick(const std::string& name) {
    Press("GalleryButtonClicked");
    Press("file:" + name);
  }

  static CreationPopup& popup() { return *Ref(World::Get().Find<CreationPopup>()); }
  // Refers to the texture's own image, so copy it before a step that may change or close the
  // popup.
  static const Image& Shown() { return popup().m_image->texture->image(); }
  // Drag, wheel and touch calls take window coordinates, while WorldRect() is in canvas units.
  static Vec2 MiddleOf(const Component& component) {
    return Screen::ToWindow(Screen::FromCanvas(component.node().WorldRect().Center()));
  }
  void SlideQuality(float pixels) {
    const Vec2 middle = MiddleOf(*popup().m_qualitySlider);
    game().Drag(middle, middle + Vec2(pixels, 0));
  }

  static std::vector<PhotoInfo> Photos() {
    return GameManager::Instance().SavedWorksList().GetPhotos();
  }
  // Leaves the open photo picture for the Photos tab and opens it again from My works.
  void ContinueFromMyWorks(const PhotoInfo& photo) {
    game().Back();
    AwaitPopup("mainMenu_createTab");
    Press("MyWorkButtonClick");
    Press("work:" + photo.Id);
    AwaitPicture(game());
  }
  static std::string FileOf(const PhotoInfo& photo) {
    return ReadText(GamePathsConfig::Get().DownloadsPath + photo.Id + ".png");
  }
};

TEST_F(CreationTest, ASnapshotIsTunedStoredOnceAndColouredToTheEnd) {
  options_.camera = AddToGallery("lens.png", Noise(120));
  OpenCreation();
  EXPECT_EQ(Shown(), Noise(120));

  Press("PhotoButtonClicked");
  // 62 cells and 32 colours lie midway between the slider's ends: (24 + 100) / 2 = 62, and (15 +
  // 50) / 2 = 32 in whole numbers.
  EXPECT_EQ(Shown().width, 62);
  EXPECT_EQ(popup().ColorLimit(), 32);
  SlideQuality(260);
  EXPECT_TRUE(game().Look().Shows("100 × 100 cells, up to 50 colours"));
  SlideQuality(-260);
  EXPECT_EQ(Shown(), ResizeNearest(Noise(120), 24, 24));

  // Two calls with no frame between them act as a double tap; only one photo may come of it.
  popup().OkButtonClick();
  popup().OkButtonClick();
  ASSERT_EQ(Photos().size(), 1u);
  const PhotoInfo photo = Photos()[0];
  EXPECT_EQ(photo.Source, PhotoSource::Camera);
  const std::string file = FileOf(photo);
  // In a PNG, 8 bytes of signature, 8 of chunk length and type and 8 of width and height come
  // before the bit depth, at 24, and the colour type, at 25.
  EXPECT_EQ(file.substr(24, 2), "\x08\x02") << "8-bit RGB";
  const Image picture = DecodeImage(AsBytes(file)).value();
  EXPECT_EQ(picture.width, 24);
  EXPECT_EQ(ColorCount(picture), 15u);

  AwaitPicture(game());
  EXPECT_EQ(game().Look().left, 24 * 24);
  FinishPicture(game());
  AwaitControl("ReturnToMenu");
}

TEST_F(CreationTest, ColoursThatLookTheSameBecomeTheCommonestOfThem) {
  // Three reds of a rose, in bands of falling width, beside a green.
  const Color32 kReds[] = {{220, 55, 46, 255}, {225, 60, 56, 255}, {231, 52, 47, 255}};
  Image rose(100, 100, kGreen);
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 90; ++x) rose.At(x, y) = kReds[x < 40 ? 0 : x < 70 ? 1 : 2];
  }
  AddToGallery("rose.png", rose);
  OpenCreation();
  Pick("rose.png");
  game().Tap("OkButtonClick");
  const Image picture = DecodeImage(AsBytes(FileOf(Photos().at(0)))).value();
  // The colour kept is one of the image's own, not an average.
  EXPECT_EQ(std::set(picture.pixels.begin(), picture.pixels.end()),
            (std::set<Color32>{kReds[0], kGreen}));
}

TEST_F(CreationTest, CamerasAreSwitchedAndTheirSnapshotsStandUpright) {
  OpenCreation([] {
    auto& cameras = Provide<Cameras, StillCameras>();
    cameras.Add({{"back"}, Image(1100, 1100, kBlue)});
    cameras.Add({{"front", /*isFrontFacing=*/true}, Flag(), /*rotation_angle=*/90});
  });
  Press("PhotoButtonClicked");
  game().Back();
  game().Wait(0.1f);
  EXPECT_EQ(Shown().width, 1100) << "the preview is back at the camera's own size";

  Press("ChangeCameraButtonCLicked");
  // The live preview keeps the camera's pixels and only crops the middle square, from x = (200 -
  // 100) / 2 = 50; the node is turned instead. The snapshot turns the pixels themselves and resets
  // the node, or the picture would be turned twice.
  EXPECT_EQ(Shown(), Crop(Flag(), 50, 0, 100, 100));
  EXPECT_NEAR(EulerAngles(popup().m_image->node().rotation).z, 270, 0.1);
  Press("PhotoButtonClicked");
  EXPECT_EQ(popup().m_image->node().rotation, kNoRotation);
  // Row 61 is the top one: y counts upwards.
  EXPECT_EQ(Shown().At(0, 61), kRed) << "the left side has turned to the top";
  EXPECT_EQ(Shown().At(0, 0), kGreen);

  game().Tap("OkButtonClick");
  EXPECT_EQ(Photos().at(0).Source, PhotoSource::Selfie);
}

TEST_F(CreationTest, AGalleryImageIsFramedBegunAndContinuedFromMyWorks) {
  Image flag = Flag();
  for (int y = 0; y < 100; ++y) std::fill_n(&flag.At(150, y), 50, Color32{});
  AddToGallery("holiday/flag.png", flag);
  OpenCreation();
  Pick("flag.png");
  EXPECT_EQ(Shown(), ResizeNearest(CentreSquare(flag), 62, 62));

  const Vec2 middle = MiddleOf(*popup().m_image);
  // The photo follows the pointer, so dragging left brings its right margin into the frame.
  game().Drag(middle, middle - Vec2(250, 0));
  EXPECT_EQ(Shown().At(61, 0), kPaper) << "transparent areas are white";
  game().Drag(middle - Vec2(200, 0), middle + Vec2(200, 0));
  EXPECT_EQ(Shown().At(0, 0), kBlue);

  game().Wheel(middle, 30);
  EXPECT_EQ(Shown(), Image(62, 62, kRed));
  // The fingers close from 400 pixels apart to 50, a factor of 8, which is more than the crop's
  // largest zoom of 5.
  game().Down(1, middle - Vec2(200, 0));
  game().Down(2, middle + Vec2(200, 0));
  game().Move(2, middle - Vec2(150, 0));
  game().Up(1);
  game().Up(2);
  EXPECT_EQ(ColorCount(Shown()), 3u) << "pinched all the way out";

  const Image framed = Shown();
  game().Tap("OkButtonClick");
  const PhotoInfo photo = Photos().at(0);
  EXPECT_EQ(photo.Source, PhotoSource::Album);
  EXPECT_EQ(DecodeImage(AsBytes(FileOf(photo))), framed) << "so few colours are kept as they are";

  AwaitPicture(game());
  EXPECT_EQ(ColourCells(game(), 5), 5);
  const auto left = game().Look().left;
  ContinueFromMyWorks(photo);
  EXPECT_EQ(game().Look().left, left);
}

TEST_F(CreationTest, AConfirmedPictureIsInMyWorksBeforeACellIsColoured) {
  AddToGallery("flag.png", Flag());
  OpenCreation();
  Pick("flag.png");
  game().Tap("OkButtonClick");
  const PhotoInfo photo = Photos().at(0);
  SavedWorksList& saves = GameManager::Instance().SavedWorksList();
  EXPECT_EQ(saves.GetSaves().size(), 1u);

  AwaitPicture(game());
  const auto cells = game().Look().left;
  ContinueFromMyWorks(photo);
  EXPECT_EQ(game().Look().left, cells);
  EXPECT_EQ(ColourCells(game(), 2), 2);
  game().Back();
  AwaitPopup("mainMenu_worksTab");
  // Continuing updates the save it came from and adds no second one.
  EXPECT_EQ(saves.GetSaves().size(), 1u);
}

TEST_F(CreationTest, WithoutACameraItSaysSoAndOffersTheGallery) {
  OpenCreation();
  EXPECT_TRUE(game().Look().Shows("No camera found"));
  EXPECT_FALSE(game().Look().HasControl("PhotoButtonClicked"));
  // The photo button is not on screen, so the handlers are called directly; neither may fail
  // without a camera.
  popup().ChangeCameraButtonCLicked();
  popup().PhotoButtonClicked();

  Press("GalleryButtonClicked");
  EXPECT_TRUE(game().Look().Shows(gallery_.path()));
  game().Back();
  game().Wait(0.5f);
  EXPECT_TRUE(game().Look().HasControl("GalleryButtonClicked")) << "only the sheet has closed";
  // Opening ads are held back for as long as the popup is up, even after the sheet over it has
  // closed.
  EXPECT_FALSE(AdsManager::Existing()->issCanShowOpenAds);
  Press("CloseButtonClick");
  EXPECT_TRUE(AdsManager::Existing()->issCanShowOpenAds);
  EXPECT_FALSE(game().Look().HasPopup("createImagePopup"));

  struct Forbidden : StillCameras {
    bool HasPermission() override { return false; }
  };
  Provide<Cameras, Forbidden>().Add({{"back"}, Flag()});
  Press("StartCreating");
  EXPECT_TRUE(game().Look().Shows("No access to the camera"));
}

// Nobody watches a minimised window, and nothing under the ad closes unseen either.
TEST_F(CreationTest, AnAdOverThePickerKeepsTheBackKeyWhileTheGameIsMinimised) {
  OpenCreation();
  Press("GalleryButtonClicked");
  AdMoments::ShowRewarded("Test", nullptr);
  game().Wait(0.5f);
  game().SetPaused(true);
  // Pressed while paused, this must reach neither the ad nor the picker; the same key closes the
  // ad once the game is back.
  game().Back();
  game().SetPaused(false);
  game().Wait(0.5f);
  EXPECT_TRUE(game().Look().HasControl("CloseAd"));
  EXPECT_TRUE(World::Get().Find<GallerySheet>()) << "the picker closed under the ad";

  game().Back();
  game().Wait(0.5f);
  EXPECT_FALSE(game().Look().HasControl("CloseAd"));
  EXPECT_TRUE(game().Look().Shows(gallery_.path()));
}

TEST_F(CreationTest, UnusableImagesAndAFailedWriteChangeNothing) {
  // Noise takes about 3 bytes a pixel: 730 * 730 * 3 = 1,598,700 is above 1.5 * 1024 * 1024 =
  // 1,572,864, and 715 * 715 * 3 = 1,533,675 is below.
  AddToGallery("large.png", Noise(730));
  AddToGallery("blank.png", Image(8, 8));
  AddToGallery("fits.png", Noise(715));
  WriteText(gallery_.path() + "/damaged.jpg", "\xFF\xD8 and no more");
  WriteText(gallery_.path() + "/broken.jpg", "not a picture");
  OpenCreation();

  for (const char* unreadable : {"damaged.jpg", "broken.jpg"}) {
    Pick(unreadable);
    EXPECT_TRUE(game().Look().HasControl("GalleryButtonClicked"));
    EXPECT_TRUE(game().Look().Shows("The picture could not be opened")) << unreadable;
    // Lets the message go, or the next pass could find this one's.
    game().Wait(4);
  }
  Pick("large.png");
  EXPECT_THAT(game().Look().texts, testing::Contains(testing::HasSubstr("1.5 MB")));
  Press("ClosePopupOverSize");
  Pick("blank.png");
  Press("OkButtonClick");
  EXPECT_TRUE(game().Look().Shows("There is nothing to colour here"));
  Press("BackButtonClick");
  Pick("fits.png");

  // The path ends in a separator, so parent_path() only drops that and still names the folder
  // itself.
  const fs::path downloads = fs::path(GamePathsConfig::Get().DownloadsPath).parent_path();
  fs::remove_all(downloads);
  // A file here makes the save fail whatever the user's rights.
  WriteText(downloads, "a file in the folder's place");
  Press("OkButtonClick");
  EXPECT_TRUE(game().Look().Shows("The picture could not be saved"));
  EXPECT_TRUE(game().Look().HasControl("OkButtonClick"));
  EXPECT_TRUE(Photos().empty());
}

TEST_F(CreationTest, ARemoteValueHidesCreationBehindComingSoon) {
  Start();
  // Set after launch, so the value has to be read at the press.
  FirebaseRemoteConfigManager::Instance().allConfigData.IsHidePhotos = true;
  Press("CreateButtonClick");
  Press("StartCreating");
  EXPECT_TRUE(game().Look().Shows("Coming soon"));
  EXPECT_FALSE(game().Look().HasPopup("createImagePopup"));
  Press("HidePopupComingSoon");
  EXPECT_FALSE(game().Look().Shows("Coming soon"));
}

TEST_F(CreationTest, ThePickerListsNewestFirstWithFewTiles) {
  const auto now = fs::file_time_type::clock::now();
  for (int age = 0; age < 300; ++age) {
    const Image dot(1, 1, {uint8_t(age), 0, 0, 255});
    const std::string path = AddToGallery(fmt::format("{}/{}.PNG", age % 3, age), dot);
    // Set after the write, which would make the file new again. Age 0 is one hour old and age 299
    // is 300 hours old.
    fs::last_write_time(path, now - std::chrono::hours(age + 1));
  }
  // Both files are newer than the dots, so either would take the first place if it were listed.
  AddToGallery(".thumbnails/hidden.png", Flag());
  WriteText(gallery_.path() + "/notes.txt", "");
  OpenCreation();
  Press("GalleryButtonClicked");

  const Node& content = *World::Get().Find<GallerySheet>()->list->content;
  EXPECT_LT(content.children().size(), 40u);
  EXPECT_EQ(content.children()[0]->name, "file:0.PNG");
  EXPECT_EQ(content.children()[10]->name, "file:10.PNG");
  // Each of the first dots has its age as its red, which ties the tile's image to its name.
  EXPECT_EQ(content.children()[10]->Get<GalleryTile>()->image->texture->GetPixel(0, 0).r, 10);
  Press("file:299.PNG");
  EXPECT_EQ(Shown().At(0, 0).r, uint8_t(299));
}

}  // namespace
}  // namespace lumora
