/*
 * Shows a closed gift box while it opens, then its gems and a random booster, and pays them once
 * or, after a video, twice. `EndAnimationOpenGift` has to run before a claim, because it picks the
 * booster that `Pay` grants.
 */
#include "rewards/gifts/popup_claim_reward.h"

#include "ads/ad_moments.h"
#include "coloring2d/palette/colors_panel.h"
#include "data/preferences/game_data.h"
#include "engine/core/random.h"
#include "engine/scene/tween.h"
#include "rewards/effects/ui_distance.h"

namespace lumora {

void PopupClaimReward::EndAnimationOpenGift() {
  GO_PanelGiftOpen->SetActive(true);
  GO_PanelGiftLock->SetActive(false);
  txtAmountGem->text = "+" + std::to_string(amountBoosterGem);
  RaiseClaimButton();
  RandomBooster();
  AdMoments::ShowCollapsibleBannerIfDue();
}

void PopupClaimReward::NoThanks() {
  Pay(1);
  AdMoments::ShowInterstitial("ClaimGiftBox");
}

void PopupClaimReward::ClaimWithAds() {
  AdMoments::ShowBanner();
  AdMoments::ShowRewarded("ClaimX2GiftBox", {this, [this] { Pay(2); }});
}

void PopupClaimReward::OnEnable() {
  GO_PanelGiftOpen->SetActive(false);
  GO_PanelGiftLock->SetActive(true);
  animGift->Play("OpenGift");
}

void PopupClaimReward::RaiseClaimButton() {
  // A rise still under way would pull the button against the new one, so it is stopped first.
  Tweens::Kill(GO_ButtonClaim.get());
  GO_ButtonClaim->SetAnchoredPosition(posButtonClaimOld - Vec2(0, 3 * kUiStride));
  Tweens::MoveAnchored(*GO_ButtonClaim, posButtonClaimOld, 1);
}

void PopupClaimReward::RandomBooster() {
  boosterRandom = Random::Range(0, int(kBoosters.size()));
  // The one index picks both the icon and the booster paid, so `boosterIcons` and `kBoosters` must
  // keep the same order.
  for (int i = 0; const Ref<Node>& icon : boosterIcons) icon->SetActive(i++ == boosterRandom);
}

void PopupClaimReward::Pay(int times) {
  // A box of 10 gems claimed with the video gives 20 gems and 2 units of the booster.
  GameData::Gem += times * amountBoosterGem;
  Boosters::Grant(kBoosters[boosterRandom], times);
  AdMoments::ShowBanner();
  // Must come before `OnPaid`, where `GiftTrack` may offer the next box in this same popup, and
  // does not while the node is active.
  node().SetActive(false);
  colorsPanel->UpdateUI();
  colorsPanel->SpawnGem();
  OnPaid();
}

}  // namespace lumora
