/*
 * Fills the picture grid by category and decides how a tapped picture opens. Choosing a category
 * chip asks for the catalogue, whose answer comes to Init, is filtered into m_images and bound to
 * tiles by position. A tap goes through DrawAction: a saved work is continued, a picture behind
 * the video lock goes to the big preview, and the rest open at once. m_lock is set when an opening
 * starts and released here only when it fails.
 */
#include "screens/library/library_popup.h"

#include "ads/ad_moments.h"
#include "app/scene_names.h"
#include "data/content/data_manager.h"
#include "engine/scene/tween.h"
#include "rewards/map/event_popups.h"
#include "screens/daily/daily_game.h"
#include "screens/library/big_preview.h"
#include "screens/menu/main_menu.h"
#include "screens/tiles/picture_opening.h"

namespace lumora {
namespace {

constexpr float kAnnouncementDelay = 1;

}  // namespace

void LibraryPopup::Init(const ImagesInfo& imagesInfo) {
  m_images.clear();
  for (const ImageInfo& picture : imagesInfo.Images) {
    if (cateAsset == CateAsset::None || picture.CateAsset == cateAsset) m_images.push_back(picture);
  }
  // The grid asks for tiles by position in m_images, so the list has to be complete before Fill.
  m_grid->Fill(int(m_images.size()), {this, &LibraryPopup::Bind}, PlaceOfLastOpened(m_images));
}

void LibraryPopup::ExecutePuzzle(const ImageInfo& imageInfo) {
  if (!MainMenu::Instance()) return;
  LibraryPopup& library = *MainMenu::Instance()->m_libraryPopup;
  // DrawAction tests the lock too, but the test here also keeps ResetState from running while
  // another picture is being opened.
  if (library.m_lock) return;
  library.DrawAction(imageInfo, nullptr);
  DailyGame::ResetState(true);
}

void LibraryPopup::StartImageByWatchAds(const ImageInfo& imageInfo, ImageOpenType imageOpenType) {
  // The picture is copied, since the answer can come after the caller's reference is gone.
  const auto open = [this, imageInfo, imageOpenType] { OpenNew(imageInfo, imageOpenType); };
  AdMoments::ShowRewarded("Picture_" + imageInfo.Name, {this, open});
}

void LibraryPopup::LoadMapEvent() { World::Get().LoadScene(kMapScene); }

void LibraryPopup::OnStart() {
  DataManager::Instance().OnInternetAppeared.Add(this, &LibraryPopup::OnInternetAppearedHandler);
  SpawnListItemCate();
}

// BasePopup's version is not called, so enabling this tab does not move it to its closed position.
void LibraryPopup::OnEnable() {
  Tweens::DelayedCall(this, kAnnouncementDelay, PopupShowEventGame::AnnounceOnce).Unscaled();
}

void LibraryPopup::SpawnListItemCate() {
  tfMenuCategories->Add(event_chip_template, "   Event   ", {this, &LibraryPopup::SelectEvent});

  std::vector<Category> categories = listCategoriesConfig.Categories;
  categories.insert(categories.begin(), {CateAsset::None, "   All   "});
  Ref<Chip> remembered;
  for (const Category& category : categories) {
    const auto select = [this, chosen = category.cateAsset] { SelectCategory(chosen); };
    Chip& chip = tfMenuCategories->Add(chip_template, category.nameCate, {this, select});
    if (category.cateAsset == MainMenu::LastPageLibrary()) remembered = chip;
  }
  // On a fresh run the remembered category is None, which matches the "All" chip added in front.
  if (remembered) remembered->Select();
}

void LibraryPopup::SelectCategory(CateAsset category) {
  ContentCategory->SetActive(true);
  ContentEvent->SetActive(false);
  cateAsset = MainMenu::LastPageLibrary() = category;
  // Init filters by cateAsset when the answer comes, so it is set before the request, and a late
  // answer shows the latest choice.
  DataManager::Instance().GetImages(/*force=*/false, {this, &LibraryPopup::Init});
}

void LibraryPopup::SelectEvent() {
  ContentCategory->SetActive(false);
  ContentEvent->SetActive(true);
  // With None remembered, the "All" chip is selected when the chips are next built.
  cateAsset = MainMenu::LastPageLibrary() = CateAsset::None;
}

void LibraryPopup::Bind(PictureTile& tile, int position) {
  auto& preview = dynamic_cast<ImagePreview&>(tile);
  const ImageInfo& picture = m_images[position];
  preview.Init(picture);
  // Holds its own copy of the picture, as Init refills m_images.
  preview.OnClick = {this, [this, picture, &preview] { OnImageClickHandler(picture, preview); }};
}

void LibraryPopup::OnImageClickHandler(const ImageInfo& imageInfo,
                                       const ImagePreview& imagePreview) {
  DrawAction(imageInfo, &imagePreview);
}

void LibraryPopup::DrawAction(const ImageInfo& imageInfo, const ImagePreview* preview) {
  if (m_lock || !IsWithinReach(imageInfo)) return;
  if (auto work = LastWorkOf(imageInfo.Id)) return LoadButtonClick(std::move(work));
  NewImageButtonClick(imageInfo, ImageOpenType::New, preview);
}

void LibraryPopup::LoadButtonClick(std::shared_ptr<ISavedWorkData> work) {
  m_lock = true;
  ContinueWork(std::move(work), MainMenuPage::Library, {this, &LibraryPopup::OnOpenFailed});
}

void LibraryPopup::NewImageButtonClick(const ImageInfo& imageInfo, ImageOpenType imageOpenType,
                                       const ImagePreview* preview) {
  // ExecutePuzzle passes no preview, so its pictures skip the enlarged one.
  if (!preview || !preview->AdsAvailable()) return OpenNew(imageInfo, imageOpenType);
  m_bigPreview->Init(imageInfo, imageOpenType, preview->Texture());
}

void LibraryPopup::OpenNew(const ImageInfo& imageInfo, ImageOpenType imageOpenType) {
  m_lock = true;
  OpenFromLibrary(imageInfo, imageOpenType, {this, &LibraryPopup::OnOpenFailed});
}

void LibraryPopup::OnOpenFailed() {
  m_bigPreview->node().SetActive(false);
  m_lock = false;
}

}  // namespace lumora
