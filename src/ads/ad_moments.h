#pragma once

#include <string>

#include "engine/core/event.h"

// The ad sequences that the screens share. `type` names the moment in the analytics event.
namespace lumora::AdMoments {

// Once the video has earned its reward, sends "Ads_Reward" and runs `grant`; the game may still be
// paused then. Offline, the no-internet popup opens instead.
void ShowRewarded(std::string type, Callback<> grant);

// When pacing lets one show, its closing sends "Ads_Inter", also when the screen that asked has
// gone by then, and runs `closed`.
void ShowInterstitial(std::string type, Callback<> closed = nullptr);

// For a game screen's back button: only a seasoned player who stayed a while gets an interstitial.
void ShowBackInterstitial(float screen_shown_at);

// The plain banner in place of the collapsible one.
void ShowBanner();

// A fresh collapsible banner in place of the plain one, unless one was shown in the last 30 s.
void ShowCollapsibleBannerIfDue();

// For popups during which a return to the game must bring no app-open ad.
void AllowOpenAds(bool allowed);

}  // namespace lumora::AdMoments
