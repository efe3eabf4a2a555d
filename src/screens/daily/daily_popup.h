#pragma once

#include "data/records/daily_image_info.h"
#include "data/records/list_configs.h"
#include "screens/daily/daily_probe.h"
#include "screens/menu/menu_tab.h"
#include "screens/tiles/chip.h"
#include "screens/tiles/preview_grid.h"

namespace lumora {

// The Daily tab: a picture for each day of this month so far, and of the month before.
class DailyPopup : public MenuTab {
 public:
  std::string PopupName() const override { return "mainMenu_dailyTab"; }
  bool Inited() const override { return m_grid->Inited(); }

  // Shows the chosen month's days, latest first, scrolled to the picture opened last.
  void Init(const DailyImagesInfo& imagesInfo);

  Ref<PreviewGrid> m_grid;
  Ref<ChipRow> tfMenuCategories;
  std::string chip_template;
  ListDailySourceConfig listDailySourceConfig;
  Ref<DailyProbe> probe;
  // These two stand in for the grid while there is no list.
  Ref<Node> loading_state;
  Ref<Node> popupNoInternet;
  // With a list, what is on the device can still be played, so this leaves the grid free.
  Ref<Node> offline_notice;

 private:
  void OnStart() override;

  void SpawnMonthTabs();
  void SelectMonth(DailySource month);
  void OnProbed(DailyProbe::Server server);
  void Bind(PictureTile& tile, int position);

  void OnImageClickHandler(const DailyImageInfo& record, const PictureTile& tile);
  void NewImageButtonClick(const DailyImageInfo& record);
  void LoadButtonClick(std::shared_ptr<ISavedWorkData> work);

  std::vector<DailyImageInfo> m_dailyImagesInfo;
  DailySource dailySource = DailySource::None;
  // Today; the month counts from 0.
  int m_day = 0;
  int m_month = 0;
  bool has_list_ = false;
  // A picture is being opened.
  bool m_lock = false;
};

}  // namespace lumora
