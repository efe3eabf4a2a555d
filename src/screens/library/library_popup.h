#pragma once

#include "app/game_manager.h"
#include "data/records/list_configs.h"
#include "screens/menu/menu_tab.h"
#include "screens/tiles/chip.h"
#include "screens/tiles/image_preview.h"
#include "screens/tiles/preview_grid.h"

namespace lumora {

class BigPreview;

// The Library tab: category chips over a grid of the catalogue's pictures.
class LibraryPopup : public MenuTab {
 public:
  std::string PopupName() const override { return "mainMenu_libraryTab"; }
  bool Inited() const override { return m_grid->Inited(); }

  // Shows the pictures of the chosen category, scrolled to the one opened last.
  void Init(const ImagesInfo& imagesInfo);
  // Opens the picture as a daily puzzle, which is rated. The tab need not be shown.
  static void ExecutePuzzle(const ImageInfo& imageInfo);
  // Opens the picture once a rewarded video has been watched.
  void StartImageByWatchAds(const ImageInfo& imageInfo, ImageOpenType imageOpenType);
  void LoadMapEvent();

  Ref<PreviewGrid> m_grid;
  Ref<BigPreview> m_bigPreview;
  Ref<ChipRow> tfMenuCategories;
  ListCategoriesConfig listCategoriesConfig;
  std::string chip_template;
  std::string event_chip_template;
  Ref<Node> ContentEvent;
  Ref<Node> ContentCategory;

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnInternetAppearedHandler() { m_grid->LoadIcons(); }

  void SpawnListItemCate();
  void SelectCategory(CateAsset category);
  void SelectEvent();
  void Bind(PictureTile& tile, int position);

  void OnImageClickHandler(const ImageInfo& imageInfo, const ImagePreview& imagePreview);
  void DrawAction(const ImageInfo& imageInfo, const ImagePreview* preview);
  void LoadButtonClick(std::shared_ptr<ISavedWorkData> work);
  // A tile with the video lock leads to the enlarged preview first.
  void NewImageButtonClick(const ImageInfo& imageInfo, ImageOpenType imageOpenType,
                           const ImagePreview* preview);
  void OpenNew(const ImageInfo& imageInfo, ImageOpenType imageOpenType);
  void OnOpenFailed();

  // The chosen category; None is all pictures.
  CateAsset cateAsset = CateAsset::None;
  std::vector<ImageInfo> m_images;
  // A picture is being opened.
  bool m_lock = false;
};

}  // namespace lumora
