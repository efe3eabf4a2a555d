/*
 * Waits half a second after opening, requests the interstitial, and closes through the callback
 * given to ShowAds or one second after the request, whichever comes first.
 */
#include "ads/popup_ads_break.h"

#include "ads/ads_manager.h"
#include "engine/scene/tween.h"

namespace lumora {
namespace {

constexpr float kWarningSeconds = 0.5f;
constexpr float kLingerSeconds = 1;

}  // namespace

void PopupAdsBreak::Open() {
  InstantPopup::Open();
  Tweens::DelayedCall(this, kWarningSeconds, [this] {
    OK();
    // Closes the popup even if ShowAds does not run its callback.
    Tweens::DelayedCall(this, kLingerSeconds, [this] { FastClose(); }).Unscaled();
  }).Unscaled();
}

void PopupAdsBreak::OK() {
  AdsManager::Instance().ShowAds(AdsNetwork::Applovin, AdsType::Interstitial,
                                 AdditionAdsType::General, nullptr,
                                 {this, &PopupAdsBreak::FastClose});
}

}  // namespace lumora
