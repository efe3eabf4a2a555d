/*
 * Plays the Library tab through the game's own controls and checks what a player would find there.
 * A test first sets `options_`, if it needs another window or picture pack, because Start reads
 * them, then presses, drags or sends the back key, and lastly reads the screen through
 * game().Look() or the tiles themselves. Library() and Catalogue() reach past the screen, to the
 * popup's list and to the order of pictures that the tiles are held against.
 */
#include <filesystem>

#include "data/content/data_manager.h"
#include "screens/library/library_popup.h"
#include "screens/menu/main_menu.h"
#include "support/game_test.h"

namespace lumora {
namespace {

class LibraryTest : public GameTest {
 protected:
  static LibraryPopup& Library() { return *MainMenu::Instance()->m_libraryPopup; }

  // The list is copied out inside the callback and returned at once, so this works because
  // GetImages answers before it returns. A later answer would leave the catalogue empty here.
  static ImagesInfo Catalogue() {
    ImagesInfo catalogue;
    DataManager::Instance().GetImages(
        false, {&Library(), [&](const ImagesInfo& list) { catalogue = list; }});
    return catalogue;
  }
};

TEST_F(LibraryTest, AChipShowsItsCategoryInCatalogueOrder) {
  Start();
  Press("chip:Animals");
  std::vector<std::string> animals;
  for (const ImageInfo& picture : Catalogue().Images) {
    if (picture.CateAsset == CateAsset::Animal) animals.push_back(picture.Id);
  }
  // The view holds six tiles. The match ignores their order on screen, so what is checked is that
  // these are the first six of the category.
  animals.resize(6);
  EXPECT_THAT(IdsInView("picture"), testing::UnorderedElementsAreArray(animals));

  Press("chip:Event");
  EXPECT_THAT(IdsInView("picture"), testing::IsEmpty());
  Press("chip:All");
  EXPECT_THAT(IdsInView("picture"), testing::Contains("strawberry"));
}

TEST_F(LibraryTest, EveryRowInViewShowsItsOwnPicturesWhereverTheListStands) {
  options_.size = {360, 840};
  Start();
  const ImagesInfo catalogue = Catalogue();
  ScrollView& list = *Library().m_grid->m_scrollRect;
  // Height of one row in the list's own units. A row holds two pictures, so row 3 starts at offset
  // 1590 with picture 6.
  constexpr float kPitch = 530;

  const float last_row = list.MaxOffset() / kPitch;
  for (const float row : {last_row, last_row - 1, 29.f, 28.f, 3.5f, 40.f, 46.f, 0.f}) {
    // Passing through starts loads whose answers come after the tiles were bound again.
    list.ScrollTo((row + 10) * kPitch);
    game().Frame();
    list.ScrollTo(row * kPitch);
    game().Wait(0.2f);

    // Rows cut off at the lower edge are left out, one cut at the upper edge is not: row 3.5
    // starts at picture 2 * int(3.6) = 6. The added 0.1 keeps a row that rounding put just below a
    // whole number from counting as the one before.
    const int end = std::min(2 * int(row + list.node().Size().y / kPitch), catalogue.Count());
    for (int i = 2 * int(row + 0.1f); i < end; ++i) {
      const ImageInfo& picture = catalogue.Images[i];
      const std::vector<Button*> tiles = ButtonsNamed("picture:" + picture.Id);
      ASSERT_EQ(tiles.size(), 1u) << picture.Id << " at row " << row;
      const TexturePtr packed =
          Texture::Decode(AsBytes(ReadText(ShareDir() + "/pack/" + picture.Url)));
      // Held against a fresh decoding of the picture's file, so a late answer meant for the row
      // passed through would show as a difference.
      EXPECT_TRUE(tiles[0]->node().Get<PictureTile>()->Texture()->image() == packed->image())
          << picture.Id;
    }
  }
}

TEST_F(LibraryTest, APictureThatCannotBeReadStopsWaitingAndSaysSoOnItsTile) {
  const TempDir pack;
  std::filesystem::copy(ShareDir() + "/pack", pack.path(),
                        std::filesystem::copy_options::recursive);
  WriteText(pack / "pictures/strawberry.png", "damaged");
  options_.pack_dir = pack.path();
  Start();
  for (int visit = 0; visit < 2; ++visit) {
    const Node& tile = ButtonsNamed("picture:strawberry").at(0)->node();
    EXPECT_FALSE(Ref(tile.Get<PictureTile>()->m_imageWaiter)->IsActiveInHierarchy());
    EXPECT_TRUE(game().Look().Shows("Not available"));
    // Tried again, it fails again.
    Press("chip:Animals");
    Press("chip:All");
  }
  Press("picture:strawberry");
  EXPECT_TRUE(game().Look().Shows("The picture could not be opened"));
}

TEST_F(LibraryTest, AFingerThatStopsAFlingOpensNothing) {
  Start();
  game().Down(0, {140, 700});
  // Seven moves, from 640 up to 280, and the finger lifts while moving, so the list is still
  // running when the tap lands.
  for (int y = 640; y > 250; y -= 60) game().Move(0, {140, y});
  game().Up(0);
  game().Tap(Vec2(140, 400));
  game().Wait(0.1f);

  const float stopped_at = Library().m_grid->m_scrollRect->Offset();
  game().Wait(1);
  EXPECT_EQ(game().Look().scene, "Home");
  EXPECT_FALSE(game().Look().HasControl("WatchAdsToUnLock"));
  EXPECT_EQ(Library().m_grid->m_scrollRect->Offset(), stopped_at);
}

TEST_F(LibraryTest, TheBackKeyAndATabButtonInQuickSuccessionLeaveOneTabShown) {
  Start();
  // Gaps of 0, 2, 4, 6 and 8 frames, at most 0.13 s, so that the key and the button meet the
  // change of tabs at different stages.
  for (int frames = 0; frames < 10; frames += 2) {
    SCOPED_TRACE(frames);
    game().Tap("MyWorkButtonClick");
    game().Wait(float(frames) / 60);
    game().Back();
    game().Wait(float(frames) / 60);
    Press("MyWorkButtonClick");
    EXPECT_EQ(game().Look().popups.size(), 1u);
    Press("LibraryButtonClick");
    ASSERT_THAT(game().Look().popups, testing::ElementsAre("mainMenu_libraryTab"));
  }
}

TEST_F(LibraryTest, TheBackKeyClosesTheEnlargedPreviewAndOnlyThenLeavesTheGame) {
  Start();
  Press("picture:castle");
  ASSERT_TRUE(game().Look().HasControl("WatchAdsToUnLock"));
  // A popup that came up over the preview hears the key before it.
  game().SetOnline(false);
  Press("WatchAdsToUnLock");
  ASSERT_THAT(game().Look().popups, testing::Contains("nointernetPopup"));
  game().Back();
  game().Wait(0.5f);
  EXPECT_THAT(game().Look().popups, testing::Not(testing::Contains("nointernetPopup")));
  ASSERT_TRUE(game().Look().HasControl("WatchAdsToUnLock"));
  game().Back();
  game().Wait(0.5f);
  EXPECT_FALSE(game().Look().HasControl("WatchAdsToUnLock"));
  // The two keys so far were used up by the popup and the preview. The third finds nothing left to
  // close.
  EXPECT_EQ(game().device().times_sent_to_background, 0);
  game().Back();
  EXPECT_EQ(game().device().times_sent_to_background, 1);
}

TEST_F(LibraryTest, WithoutACatalogueTheMenuStillWorks) {
  const TempDir empty_pack;
  options_.pack_dir = empty_pack.path();
  Start();
  EXPECT_TRUE(game().Look().Shows("No pictures here yet"));
  game().Back();
  EXPECT_EQ(game().device().times_sent_to_background, 1);
}

}  // namespace
}  // namespace lumora
