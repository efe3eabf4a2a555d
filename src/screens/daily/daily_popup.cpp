/*
 * Fills the daily grid with one month's pictures and opens the one that is clicked. The month tabs
 * and the probe's reports both lead to Init, which filters and sorts the list held by DataManager.
 * OnProbed then chooses between the grid, the loading state and the outage panels. A click
 * continues a started work if there is one, and otherwise stores the loaded picture and starts a
 * new one.
 */
#include "screens/daily/daily_popup.h"

#include "ads/analytics/picture_analytics.h"
#include "data/content/data_manager.h"
#include "data/storage/game_paths_config.h"
#include "data/storage/safe_paths.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "platform/file_system.h"
#include "platform/service.h"
#include "screens/daily/daily_image_preview.h"
#include "screens/framework/popup_manager.h"
#include "screens/menu/main_menu.h"
#include "screens/tiles/picture_opening.h"

namespace lumora {
namespace {

// Days compare as numbers, so 10 comes after 9. Text without a leading number gives 0 and sorts
// last.
int DayOf(const DailyImageInfo& record) { return std::atoi(record.DayActive.c_str()); }

// The colouring session and the tiles read a started picture from here.
bool Store(const DailyImageInfo& record, const Texture& picture) {
  return DataManager::Instance().StoreDailyPicture(record.Id, picture);
}

}  // namespace

void DailyPopup::Init(const DailyImagesInfo& imagesInfo) {
  has_list_ = imagesInfo.Count() > 0;
  loading_state->SetActive(false);

  const std::string month = ToString(dailySource);
  // The current month shows no days ahead: on the 12th its records up to day 12 pass, while the
  // month before passes whole.
  const bool is_past = dailySource != listDailySourceConfig.dailySourceImages[m_month].dailySource;
  m_dailyImagesInfo.clear();
  for (const DailyImageInfo& record : imagesInfo.Images) {
    if (record.DailySource == month && (is_past || DayOf(record) <= m_day)) {
      m_dailyImagesInfo.push_back(record);
    }
  }
  std::ranges::stable_sort(m_dailyImagesInfo, std::greater(), DayOf);
  m_grid->Fill(int(m_dailyImagesInfo.size()), {this, &DailyPopup::Bind},
               PlaceOfLastOpened(m_dailyImagesInfo));
}

void DailyPopup::OnStart() {
  DataManager::Instance().OnInternetAppeared.Add(m_grid.get(), &PreviewGrid::LoadIcons);
  probe->OnRefetching.Add(m_grid.get(), &PreviewGrid::LoadIcons);
  probe->OnProbed.Add(this, &DailyPopup::OnProbed);
  SpawnMonthTabs();
}

// The list's records carry no year, so January has no December before it.
void DailyPopup::SpawnMonthTabs() {
  const DateTime today = WallClock::Local();
  m_day = today.Day();
  m_month = today.Month() - 1;

  Ref<Chip> chosen;
  // The config must list the months in calendar order. In March m_month is 2 and the tabs are
  // indexes 1 and 2; in January only index 0 is left.
  for (int index = std::max(m_month - 1, 0); index <= m_month; ++index) {
    const DailySource month = listDailySourceConfig.dailySourceImages[index].dailySource;
    const auto select = [this, month] { SelectMonth(month); };
    Chip& chip = tfMenuCategories->Add(chip_template, ToString(month), {this, select});
    // The month viewed last wins if it has a tab. Otherwise the current month, which comes last in
    // the loop, is taken, so chosen is set when the loop ends.
    if (month == MainMenu::LastPageDaily() || (index == m_month && !chosen)) chosen = chip;
  }
  chosen->Select();
}

void DailyPopup::SelectMonth(DailySource month) {
  // The month is kept even without a list, and OnProbed calls Init for it once there is one.
  dailySource = MainMenu::LastPageDaily() = month;
  const DailyImagesInfo& list = DataManager::Instance().m_dailyImages;
  if (list.Count() > 0) Init(list);
}

void DailyPopup::OnProbed(DailyProbe::Server server) {
  using enum DailyProbe::Server;
  const DailyImagesInfo& list = DataManager::Instance().m_dailyImages;
  // Must come before the lines below, because Init sets has_list_. An answer with an empty list
  // leaves it false, and the empty grid is shown.
  if (!has_list_ && (server == Answered || list.Count() > 0)) Init(list);
  // A busy server is no outage: what it has not given yet is waited for.
  loading_state->SetActive(!has_list_ && server == Busy);
  m_grid->node().SetActive(has_list_ || server == Answered);
  popupNoInternet->SetActive(!has_list_ && server == Unreached);
  offline_notice->SetActive(has_list_ && server == Unreached);
}

void DailyPopup::Bind(PictureTile& tile, int position) {
  const DailyImageInfo& record = m_dailyImagesInfo[position];
  dynamic_cast<DailyImagePreview&>(tile).Init(record);
  // The record is captured by value, since Init rebuilds m_dailyImagesInfo.
  tile.OnClick = {this, [this, record, &tile] { OnImageClickHandler(record, tile); }};
}

void DailyPopup::OnImageClickHandler(const DailyImageInfo& record, const PictureTile& tile) {
  if (m_lock) return;
  if (auto work = LastWorkOf(record.Id)) {
    LoadButtonClick(std::move(work));
  } else if (tile.Loaded()) {
    // The picture must be stored before the workbook starts, as the session reads it from there.
    // If storing fails, no work is listed and the tab stays unlocked for another try.
    if (!Store(record, *tile.Texture())) {
      return PopupManager::Instance().ShowMessage(GameManager::kPictureNotOpened);
    }
    GameManager::Instance().SavedWorksList().AddDailyImage(record);
    NewImageButtonClick(record);
  } else if (DataManager::Instance().IsDailyPictureUnavailable(record.Id)) {
    PopupManager::Instance().ShowMessage(GameManager::kPictureNotOpened);
  }
}

void DailyPopup::NewImageButtonClick(const DailyImageInfo& record) {
  // Blocks further clicks while the picture opens; nothing in this class clears it.
  m_lock = true;
  PictureAnalytics::Describe("Daily", record.DailySource, record.Name);
  GameManager::Instance().StartWorkbook(record.Picture(), ImageOpenType::New, MainMenuPage::Daily);
}

void DailyPopup::LoadButtonClick(std::shared_ptr<ISavedWorkData> work) {
  m_lock = true;
  ContinueWork(std::move(work), MainMenuPage::Daily);
}

}  // namespace lumora
