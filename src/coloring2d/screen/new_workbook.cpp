/*
 * Connects the 2D screen to the session: it sets up the palette and gift track, reacts when the
 * picture is completed, and routes leaving and finishing. Where the player came from decides the
 * way out, since a picture opened from the event map returns there and not to the menu page.
 */
#include "coloring2d/screen/new_workbook.h"

#include "ads/ad_moments.h"
#include "ads/analytics/picture_analytics.h"
#include "app/scene_names.h"
#include "app/sound/sound_manager.h"
#include "coloring2d/session/new_workbook_manager.h"
#include "data/preferences/game_data.h"
#include "engine/core/clock.h"
#include "rewards/gifts/gift_track.h"
#include "rewards/map/event_popups.h"
#include "screens/daily/daily_game.h"
#include "screens/framework/popup_manager.h"
#include "screens/menu/main_menu.h"
#include "screens/prompts/popup_rate.h"
#include "screens/win/popup_win.h"

namespace lumora {
namespace {

NewWorkbookManager& Session() { return *NewWorkbookManager::Instance(); }

bool IsFromMap() { return MainMenu::LastPage() == MainMenuPage::MapEvent; }

}  // namespace

void NewWorkbook::Init(const std::vector<Color>& colors) {
  NumberColoring& picture = Session().NumberColoring();
  m_colorsPanel->Init(colors, picture);
  m_colorsPanel->giftTrack->SetupGift(Session().imageInfo(), picture.Size().x);
  m_colorsPanel->UpdateUI();
  // A picture opened already complete gets the finish too, but does not count for the daily game,
  // which is told only by the event below.
  if (picture.Completed) FinishWhenFingersLift();
  picture.OnComplete.Add(this, [this] {
    m_colorsPanel->UpdateUI();
    FinishWhenFingersLift();
    DailyGame::Complete();
  });
}

bool NewWorkbook::Close() {
  Session().Exit();
  return false;
}

void NewWorkbook::BackButtonClick() {
  PlayTapSound();
  PictureAnalytics::ReportLeft();
  AdMoments::ShowBackInterstitial(m_timePlay);
  if (!IsFromMap()) return Session().Exit();
  // Exit would load the menu, so on the way to the map the work is saved here.
  Session().SaveWork(/*force=*/false);
  World::Get().LoadScene(kMapScene);
}

void NewWorkbook::OkButtonClick() {
  // Forced, so that the work is written before either ending is shown.
  const auto work = Session().SaveWork(/*force=*/true);
  if (IsFromMap()) return PopupClaimEvent::FinishPicture();
  PopupManager::Instance().OpenPopupWin().Init(work);
}

void NewWorkbook::OnEnable() {
  GameData::CountPlayPicture += 1;
  AdMoments::ShowBanner();
  m_timePlay = Time::Now();
  // The count was raised above, so 1 means the first picture ever played.
  if (GameData::CountPlayPicture == 1 || !GameData::TutorialCompleted) {
    PopupManager::Instance().OpenTutorial();
  }
  PopupRate::OpenIfDue();
}

}  // namespace lumora
