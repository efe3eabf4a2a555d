#include "screens/prompts/popup_rate.h"

#include "ads/ad_moments.h"
#include "app/game_manager.h"
#include "data/preferences/game_data.h"
#include "engine/core/clock.h"
#include "screens/framework/popup_manager.h"
#include "screens/prompts/app_rating.h"

namespace lumora {
namespace {

constexpr int kPictureThatAsks = 2;
constexpr float kLongSessionSeconds = 300;
constexpr int kStarsForTheStore = 4;

}  // namespace

void PopupRate::OpenIfDue() {
  bool& isShowRate = GameManager::Instance().isShowRate;
  const bool asks_again = GameData::SessionPlay != 1 && !GameData::RateApp &&
                          Time::Now() > kLongSessionSeconds && !isShowRate;
  if (asks_again) isShowRate = true;
  // Only the 2D screen counts pictures, so a model opened while the count stands asks no more.
  const bool asks_first =
      !GameData::RateApp && !GameData::RateAsked && GameData::CountPlayPicture == kPictureThatAsks;
  if (asks_first) GameData::RateAsked = true;
  if (asks_again || asks_first) PopupManager::Instance().OpenPopupRate();
}

void PopupRate::SetStars(int value) {
  valueStars = value;
  for (int i = 0; i < int(listStars.size()); ++i) listStars[i]->SetActive(i < value);
}

void PopupRate::Rate() {
  GameData::RateApp = true;
  if (valueStars >= kStarsForTheStore) {
    // The prompt goes at once, so the scene's manager waits to hear what became of the page.
    PopupManager::Instance().StartRoutine(
        AwaitOpening(AppRating::Instance().DirectlyOpen(), &OnCannotOpen));
  }
  CloseAtOnce();
}

void PopupRate::OnEnable() {
  SetStars(0);
  AdMoments::AllowOpenAds(false);
}

void PopupRate::OnDisable() { AdMoments::AllowOpenAds(true); }

}  // namespace lumora
