/*
 * Decides whether a placeholder ad can load, switches the banner between its forms and runs the
 * full-screen card. Present pauses the game and starts the countdown of a rewarded ad, Update runs
 * it down on unscaled time, and CloseAd lifts the pause; closing early earns no reward.
 */
#include "platform/local/local_ad_views.h"

#include "engine/core/clock.h"
#include "engine/scene/world.h"
#include "engine/ui/back_key.h"
#include "platform/build_settings.h"
#include "platform/network/network.h"
#include "platform/service.h"

namespace lumora {

std::optional<AdError> LoadError(AdFormat format) {
  if (!Service<Network>().IsReachable()) return AdError::NoNetwork;
  if (Service<BuildSettings>().no_fill.contains(format)) return AdError::NoFill;
  return {};
}

void BannerStrip::SetOpen(bool open) {
  open_form->SetActive(open);
  collapsed_form->SetActive(!open);
}

void AdCard::Present(AdFormat format) {
  World::Get().SetPaused(PauseReason::Covered, true);
  BackKey::Offer(*this, BackLayer::Device, [this] {
    // Nobody watches a minimised window; yet the ad keeps the key, or what lies under it would
    // close unseen.
    if (!World::Get().IsPausedBy(PauseReason::Background)) CloseAd();
    return true;
  });
  if (format != AdFormat::Rewarded) return;
  seconds_left_ = kRewardSeconds;
  OnCountdown(seconds_left_);
}

void AdCard::CloseAd() {
  World::Get().SetPaused(PauseReason::Covered, false);
  OnClosed();
  node().DestroyImmediate();
}

void AdCard::Update() {
  // Nobody watches a minimised window.
  if (World::Get().IsPausedBy(PauseReason::Background)) return;
  if (seconds_left_ > 0) {
    // Stopping at exactly 0 makes the comparison below hold once; from then on the outer check
    // skips the countdown, so the reward comes a single time.
    seconds_left_ = std::max(seconds_left_ - Time::UnscaledDelta(), 0.f);
    OnCountdown(seconds_left_);
    if (seconds_left_ == 0) OnRewardEarned();
  }
}

}  // namespace lumora
