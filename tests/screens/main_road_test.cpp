/*
 * Follows a picture along the way a player takes it: opened, coloured over several sittings,
 * finished, saved, shared, begun again, and followed by a suggested one. The fixture's helpers
 * bring the game to the win popup, and the tests then press its buttons and compare the files that
 * come out, in the data folder and the gallery, with the picture itself. WrongCells makes that
 * comparison cell by cell, for exports as for frames of the time-lapse. Saves outlast a second
 * Start within a test, which is how continuing after a restart is checked.
 */
#include <filesystem>
#include <set>

#include "app/game_manager.h"
#include "data/content/data_manager.h"
#include "data/storage/game_paths_config.h"
#include "data/storage/safe_paths.h"
#include "screens/export/free_image_saver.h"
#include "screens/tiles/image_preview.h"
#include "screens/tiles/picture_opening.h"
#include "screens/win/popup_win.h"
#include "support/game_test.h"
#include "support/hostile_ids.h"
#include "support/painting.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The first test needs it to have rainbow among its three suggestions, so another picture here
// must have the same neighbours.
constexpr char kSmallPicture[] = "red_heart";

Image Decoded(const std::string& path) { return DecodeImage(AsBytes(ReadText(path))).value(); }

// The largest gap in a single channel, with alpha ignored: (255, 0, 0) and (250, 3, 0) differ by
// 5.
int Difference(Color32 a, Color32 b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// The cells of `picture` whose middle has another colour in `jpeg`, which shows all of it.
int WrongCells(const Image& jpeg, const Image& picture) {
  int wrong = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      // Doubling both sides finds the middle of a cell in whole numbers. With 10 cells across 800
      // pixels, cell 3 covers 240 to 319 and is read at 7 * 800 / 20 = 280, far from the edges
      // where JPEG blurs colours together.
      const Color32 shown = jpeg.At((2 * x + 1) * jpeg.width / (2 * picture.width),
                                    (2 * y + 1) * jpeg.height / (2 * picture.height));
      // Transparent cells of the picture are expected to be white. A gap of up to 4 is allowed for
      // what JPEG loses.
      wrong += Difference(shown, picture.At(x, y).a ? picture.At(x, y) : kWhite.To32()) > 4;
    }
  }
  return wrong;
}

class MainRoadTest : public GameTest {
 protected:
  // Looked up anew at each call, since Start and changes of scene replace the popup. The result is
  // dereferenced unchecked, so call it only once the popup is there.
  static PopupWin& Win() { return *World::Get().Find<PopupWin>(); }

  void Finish() {
    FinishPicture(game());
    AwaitPopup("winPopup");
    game().Wait(0.3f);
  }

  void FinishSmallPicture() {
    OpenPicture(game(), kSmallPicture);
    Finish();
  }

  std::vector<std::string> Suggestions() { return IdsInView("picture"); }

  // Makes all pictures of the small one's category count as begun, but for those `kept`.
  static void BeginOthersOfItsCategory(const std::function<bool(const ImageInfo&)>& kept) {
    const CateAsset category = DataManager::Instance().GetImageInfo(kSmallPicture)->CateAsset;
    const auto begin = [&](const ImagesInfo& catalogue) {
      for (const ImageInfo& picture : catalogue.Images) {
        // `kept` is asked last, so it sees only the other pictures of this category, in catalogue
        // order. A caller may thus make its choice while it is being asked.
        if (picture.CateAsset != category || picture.Id == kSmallPicture || kept(picture)) continue;
        GameManager::Instance().SavedWorksList().Save(picture, {}, nullptr, false);
      }
    };
    DataManager::Instance().GetImages(false, {&GameManager::Instance(), begin});
  }
};

TEST_F(MainRoadTest, FromTheLibraryToASavedAndSharedPicture) {
  const std::string tile = std::string("picture:") + kSmallPicture;
  Start();
  Press(tile);
  AwaitPicture(game());
  const int cells = game().Look().left.value();
  ColourCells(game(), 10);

  Press("BackButtonClick");
  AwaitScene("Home");
  Press(tile);
  AwaitPicture(game());
  // Leaving for the menu has kept the ten cells, and the same tile continues the work instead of
  // beginning another.
  EXPECT_EQ(game().Look().left, cells - 10);
  ColourCells(game(), 10);

  // A new run on the same data folder, so the twenty cells now have to come from the disk.
  Start();
  Press(tile);
  AwaitPicture(game());
  EXPECT_EQ(game().Look().left, cells - 20);
  Finish();
  EXPECT_THAT(game().audio().effects, Contains("END_GAME"));
  // Only starting a picture describes it, so a work continued after a restart goes unnamed.
  EXPECT_THAT(SentEvents("Game"), ElementsAre(AllOf(HasSubstr("< 30%"), HasSubstr("Library")),
                                              AllOf(HasSubstr("100%"), Not(HasSubstr("Library")))));

  // The time-lapse starts nearly blank and brings back the strokes of all three sittings.
  const Image picture = Win().m_view->picture()->image();
  // The first frame is made some time after the popup is up, so its texture has to be awaited
  // before it is read.
  ASSERT_TRUE(game().WaitUntil([] { return Win().GO_Playback->texture != nullptr; }));
  EXPECT_GT(WrongCells(Win().GO_Playback->texture->image(), picture), cells - 5);
  game().Wait(4);
  EXPECT_EQ(WrongCells(Win().GO_Playback->texture->image(), picture), 0);

  const auto work = LastWorkOf(kSmallPicture);
  EXPECT_TRUE(work->Completed);
  Press("SaveButtonClick");
  // The second press must not overwrite the first export, but put a numbered file beside it.
  Press("SaveButtonClick");
  EXPECT_TRUE(game().Look().Shows("Saved to your gallery"));
  const std::string album = gallery_.path() + "/" + work->Id;
  // FF D8 are the bytes every JPEG file starts with, so this tells a real picture from an empty or
  // renamed file.
  EXPECT_TRUE(ReadText(album + "/Capture (2).jpg").starts_with("\xFF\xD8"));
  const Image saved = Decoded(album + "/Capture.jpg");
  EXPECT_EQ(IVec2(saved.width, saved.height), IVec2(800));
  EXPECT_EQ(WrongCells(saved, picture), 0);

  Press("ShareButtonClick");
  EXPECT_TRUE(game().Look().Shows("This is my picture"));
  // The shared image is as tall as the window, unlike the export, which is 800 pixels square.
  EXPECT_EQ(Decoded(data_.path() + "/cache/sharedImage.png").height, options_.size.y);
  Press("CopyText");
  Press("OpenFile");
  EXPECT_EQ(game().device().clipboard,
            "I'm playing game Lumora  https://store.example/store/apps/details?id=example.lumora");
  EXPECT_THAT(game().device().opened_urls, ElementsAre(testing::EndsWith("/sharedImage.png")));
  EXPECT_FALSE(game().Look().Shows("No image viewer"));
  // A machine without a viewer is named as such, for a moment, in front of the sheet.
  game().device().opens_urls = false;
  EXPECT_TRUE(MendsAsAWholeRedraw([&] { game().Tap("OpenFile"); }));
  EXPECT_TRUE(game().Look().Shows("No image viewer"));
  EXPECT_TRUE(game().Look().Shows("Open image"));
  game().Wait(4);
  EXPECT_FALSE(game().Look().Shows("No image viewer"));
  // The back key closes the sheet and nothing under it.
  game().Back();
  game().Wait(0.3f);
  EXPECT_FALSE(game().Look().HasControl("CloseSheet"));

  // Cancelling must leave the popup as it was, or the second press would find no button.
  Press("ClickBtnReset");
  Press("CancelReset");
  Press("ClickBtnReset");
  Press("ConfirmReset");
  AwaitPicture(game());
  EXPECT_EQ(game().Look().left, cells);
  Finish();
  // Starting again makes a work with an id of its own. The finished one stays on the disk, still
  // complete.
  EXPECT_TRUE(SavedWorksList::LoadById(work->Id)->Completed);
  EXPECT_NE(LastWorkOf(kSmallPicture)->Id, work->Id);

  ASSERT_THAT(Suggestions(), testing::SizeIs(3));
  Press("picture:rainbow");
  AwaitPicture(game());
  ColourCells(game(), 1);
  EXPECT_TRUE(LastWorkOf("rainbow"));
}

// Whatever id the save holds, its export lies directly in Images and its album directly in the
// gallery, each under a name of its own, and nothing else is made.
TEST_F(MainRoadTest, AnExportAndItsAlbumStayInTheirFoldersWhateverTheSavesId) {
  const auto files_below = [](const std::string& folder) {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (!entry.is_directory()) files.insert(entry.path().lexically_relative(folder));
    }
    return files;
  };
  Start();
  FinishSmallPicture();
  // Taken once the picture is finished, so that its save counts as there before and only what the
  // exports add is left over.
  const std::set<std::string> before = files_below(data_.path());
  std::set<std::string> exports, albums;
  for (const std::string& id : kHostileIds) {
    SCOPED_TRACE(testing::PrintToString(id));
    auto work = LastWorkOf(kSmallPicture);
    work->Id = id;
    // The popup is handed the work with its id already changed, so the id reaches the export
    // without a save having been made under it.
    Win().Init(std::move(work));
    Press("SaveButtonClick");
    // Sets would hide two ids that shared a file name, but the gallery would not: the second album
    // would get a Capture (2).jpg, which `albums` lacks.
    exports.insert("Images/" + SafeFileName(id) + ".png");
    albums.insert(SafeFileName(id) + "/Capture.jpg");
  }
  std::set<std::string> after = files_below(data_.path());
  std::erase_if(after, [&](const std::string& file) { return before.contains(file); });
  EXPECT_EQ(after, exports);
  EXPECT_EQ(files_below(gallery_.path()), albums);
}

TEST_F(MainRoadTest, SaveSaysSoWhenItFails) {
  Start();
  FinishSmallPicture();
  // A file in a folder's place refuses even the superuser.
  const std::string album = gallery_.path() + "/" + LastWorkOf(kSmallPicture)->Id;
  for (const std::string& folder : {album, data_.path() + "/Images"}) {
    // The save needs both folders, and each is blocked in turn. The blocking file is removed at
    // the end of a round, so the next one fails for its own reason alone.
    fs::remove_all(folder);
    WriteText(folder, "");
    Press("SaveButtonClick");
    EXPECT_TRUE(game().Look().Shows("The picture could not be saved")) << folder;
    Press("CloseMessage");
    fs::remove(folder);
  }
  // The failed export in the second round came before any album was made, so no empty one is left
  // behind.
  EXPECT_TRUE(fs::is_empty(gallery_.path()));

  Press("ReturnToMenu");
  AwaitScene("Home");
}

TEST_F(MainRoadTest, AMessageDoesNotOutliveThePopup) {
  Start();
  FinishSmallPicture();
  Press("SaveButtonClick");
  Press("CloseButtonClick");
  Press("OkButtonClick");
  // Shows that the popup's controls are on screen, so the message is not missing merely because
  // everything is.
  EXPECT_TRUE(game().Look().HasControl("SaveButtonClick"));
  EXPECT_FALSE(game().Look().Shows("Saved to your gallery"));
}

TEST_F(MainRoadTest, TheSavedMessageAndTheBadgesOfTheSuggestionsCanBeRead) {
  const auto rect_of = [](std::string_view text) {
    Rect found;
    World::Get().Root().ForEachActive([&](const Node& node) {
      if (const Text* label = node.Get<Text>(); label && label->text == text)
        found = node.WorldRect();
    });
    return found;
  };
  // A narrow window of 9:16 and a wide one of 3:4, as the layout has different room to spare in
  // each.
  for (const IVec2 size : {IVec2(540, 960), IVec2(768, 1024)}) {
    options_.size = size;
    Start();
    // A garden picture, which a small cactus and a model follow.
    OpenPicture(game(), "tulip");
    Finish();
    const Node& tile = ButtonsNamed("picture:cactus").at(0)->node();
    const Node& easy = *tile.Get<ImagePreview>()->GO_LevelEasy;
    // The badge is switched on only after the popup has come up, and its height counts once it is
    // active.
    ASSERT_TRUE(game().WaitUntil([&] { return easy.IsActive(); }));
    EXPECT_GE(easy.WorldRect().height, 56) << "as tall as in the Library";
    EXPECT_GE(ButtonsNamed("picture:toadstool")
                  .at(0)
                  ->node()
                  .Get<ImagePreview>()
                  ->m_3dMark->WorldRect()
                  .height,
              56);

    Press("SaveButtonClick");
    const Rect message = ButtonsNamed("CloseMessage").at(0)->node().WorldRect();
    for (const Rect& uncovered :
         {rect_of("Beautiful!"), ButtonsNamed("SaveButtonClick").at(0)->node().WorldRect(),
          ButtonsNamed("CloseButtonClick").at(0)->node().WorldRect()}) {
      EXPECT_TRUE(message.Intersection(uncovered).IsEmpty()) << size.x;
    }
  }
}

TEST_F(MainRoadTest, OnlyPicturesNotBegunAreSuggestedAndALockedOneCostsAVideo) {
  Start();
  std::string locked;
  BeginOthersOfItsCategory([&](const ImageInfo& picture) {
    // The first locked flat picture sets `locked`, and from then on only that id is kept. Until
    // then `locked` is empty and matches no picture, so those before it are begun like the rest.
    if (locked.empty() && picture.CustomAccessStatus() && !picture.Is3D) locked = picture.Id;
    return picture.Id == locked;
  });
  FinishSmallPicture();
  ASSERT_THAT(Suggestions(), ElementsAre(locked));

  Press("picture:" + locked);
  // Pressing the locked picture does not open it yet: the popup stays until the video has been
  // watched.
  EXPECT_TRUE(game().Look().HasPopup("winPopup"));
  WatchRewardedAd();
  AwaitPicture(game());
  EXPECT_GT(game().Look().left, 0);
  EXPECT_THAT(SentEvents("Ads_Reward"), ElementsAre(HasSubstr("Picture_")));
}

TEST_F(MainRoadTest, AnExportFindsThePictureOfEveryKindOfWorkAndKeepsItsShape) {
  Start();
  const GamePathsConfig& paths = GamePathsConfig::Get();
  const std::pair<TypeImage, std::string> kinds[] = {{TypeImage::Daily, paths.DailyImagesPath},
                                                     {TypeImage::MapEvent, paths.EventImagesPath},
                                                     {TypeImage::Photo, paths.DownloadsPath}};
  constexpr Color32 kRed{255, 0, 0, 255};
  // Only the left of two cells is coloured, while the picture written to the folder below is red
  // in both. The right half of the export can therefore show an open cell only if the picture was
  // found.
  Image progress(2, 1);
  progress.At(0, 0) = kRed;

  for (const auto& [type, folder] : kinds) {
    const auto work = std::make_shared<SavedWorkData>();
    work->Init(ImageInfo("own" + std::to_string(int(type)), "", type), EncodePng(progress), false);
    WriteText(PicturePath(folder, work->ImageInfo.Id),
              std::string(AsText(EncodePng(Image(2, 1, kRed)))));

    // The answer comes in a later frame and is written into this local, so the wait below must end
    // before the round does.
    std::optional<Image> jpeg;
    FreeImageSaver& saver = GameManager::Instance().FreeImageSaver();
    saver.GetFilteredImage(work, {&saver, [&](const Bytes& file) { jpeg = DecodeImage(file); }},
                           /*antialiasing=*/false);
    ASSERT_TRUE(game().WaitUntil([&] { return jpeg.has_value(); }));
    // Two cells by one fill 800 by 400 pixels in the middle of the square, from y = 200 to 600. So
    // (200, 400) and (600, 400) are the middles of the two cells, and (200, 100) lies in the white
    // band above them.
    EXPECT_LT(Difference(jpeg->At(200, 400), kRed), 4);
    EXPECT_LT(jpeg->At(600, 400).r, 200) << "the open cell is grey";
    EXPECT_EQ(jpeg->At(200, 100), kWhite.To32());
  }
}

}  // namespace
}  // namespace lumora
