/*
 * Fades a cover in, asks for an interstitial from the second picture on, then holds and fades out,
 * about 3.5 seconds in all unless it is dismissed or the interstitial closes first.
 */
#include "screens/prompts/popup_loading_image.h"

#include "ads/ad_moments.h"
#include "data/preferences/game_data.h"
#include "engine/scene/tween.h"

namespace lumora {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kHoldSeconds = 2.5f;

}  // namespace

void PopupLoadingImage::Dismiss() {
  if (!IsRunning()) return;
  dismissed_ = true;
  // Before that turn the cover stays up, and Cover then skips the hold and hides it.
  if (has_had_turn_) node().SetActive(false);
}

// Both flags are cleared here so that the next activation runs its full course.
void PopupLoadingImage::OnDisable() {
  Tweens::Kill(this);
  has_had_turn_ = dismissed_ = false;
}

Routine PopupLoadingImage::Cover() {
  isShowAds = false;
  ShowPanel();
  co_await Seconds(kFadeSeconds);

  if (GameData::CountPlayPicture > 1) {
    AdMoments::ShowInterstitial("OpenGame", {this, &PopupLoadingImage::OnInterstitialClosed});
  }
  has_had_turn_ = true;
  if (!dismissed_) {
    co_await Seconds(kHoldSeconds);
    Fade(1, 0);
    co_await Seconds(kFadeSeconds);
  }
  node().SetActive(false);
}

void PopupLoadingImage::Fade(float from, float to) {
  const auto show = [this, from, to](float t) {
    text->alpha = panel->alpha = std::lerp(from, to, t);
  };
  show(0);
  Tweens::Run(this, kFadeSeconds, show);
}

void PopupLoadingImage::OnInterstitialClosed() {
  node().SetActive(false);
  isShowAds = true;
}

}  // namespace lumora
