/*
 * Runs the 3D colouring screen from its opening to its exit, with ad breaks offered in between.
 * Init ties the completion event to the end of the session and then fills the palette bar. The
 * exits save through ProgressManager before they go on to the menu or the win popup. The time in
 * m_timePlay is shared: the ad-break routine restarts it, and the back button hands it to the
 * interstitial.
 */
#include "voxel/screen/new_workbook_3d.h"

#include "ads/ad_moments.h"
#include "ads/ads_manager.h"
#include "ads/analytics/firebase_manager.h"
#include "app/game_manager.h"
#include "app/sound/sound_manager.h"
#include "engine/core/clock.h"
#include "screens/daily/daily_game.h"
#include "screens/framework/popup_manager.h"
#include "screens/menu/main_menu.h"
#include "screens/prompts/popup_rate.h"
#include "screens/win/popup_win.h"
#include "voxel/session/game_controller.h"
#include "voxel/session/game_scene.h"
#include "voxel/session/progress_manager.h"

namespace lumora {
namespace {

constexpr float kAdBreakCheckInterval = 1;
constexpr float kSecondsBetweenAdBreaks = 60;

}  // namespace

void NewWorkbook3D::Init(const std::vector<Color>& colors) {
  GameController& hub = GameController::Instance();
  // Added before the panel is built, since restoring a finished work can raise this event at once.
  hub.OnComplete.Add(this, [this] {
    FinishWhenFingersLift();
    DailyGame::Complete();
  });
  m_colorsPanel->Init(colors, hub);
}

bool NewWorkbook3D::Close() {
  Exit();
  return false;
}

void NewWorkbook3D::BackButtonClick() {
  PlayTapSound();
  AdMoments::ShowBackInterstitial(m_timePlay);
  Exit();
}

void NewWorkbook3D::OkButtonClick() {
  // The button is still within reach while the popup slides in.
  if (const auto* win = World::Get().Find<PopupWin>(); win && win->IsRunning()) return;
  ProgressManager& saver = ProgressManager::Instance();
  // Saved first, so that the popup is given the work as it now stands.
  saver.SaveWork();
  // This also ends the loop of OfferAdBreaks.
  GameScene::Instance()->isComplete = true;
  PopupManager::Instance().OpenPopupWin().Init(saver.SavedWork());
}

void NewWorkbook3D::ShareButtonClick() {
  PlayTapSound();
  OkButtonClick();
}

void NewWorkbook3D::OnEnable() {
  m_timePlay = Time::Now();
  AdMoments::ShowCollapsibleBannerIfDue();
  PopupRate::OpenIfDue();
  StartRoutine(OfferAdBreaks());
}

void NewWorkbook3D::Exit() {
  ProgressManager::Instance().SaveWork();
  GameManager::Instance().StartGame(MainMenu::LastPage());
}

Routine NewWorkbook3D::OfferAdBreaks() {
  for (; !GameScene::Instance()->isComplete; co_await Seconds(kAdBreakCheckInterval)) {
    if (Time::Now() - m_timePlay <= kSecondsBetweenAdBreaks) continue;
    // Restarted before the ad is asked for, so when none is ready the next try waits another
    // minute, not a second.
    m_timePlay = Time::Now();
    if (!AdsManager::Instance().IsCheckAdsInterAvaible(AdsNetwork::Applovin)) continue;
    FirebaseManager::FireBaseLogEvent(Ads_Inter{"Break"});
    PopupManager::Instance().OpenPopupAdsBreak();
  }
}

}  // namespace lumora
