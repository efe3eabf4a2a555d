#pragma once

#include <array>

#include "engine/scene/animator.h"
#include "engine/ui/text.h"
#include "rewards/boosters/boosters.h"

namespace lumora {

class ColorsPanel;

// Opens a gift box and pays what it holds: gems and a random booster, doubled for a video.
class PopupClaimReward : public Component {
 public:
  // What `boosterRandom` stands for.
  static constexpr std::array kBoosters = {TypeBooster::AUTO_PAINT, TypeBooster::BUCKET,
                                           TypeBooster::FINDER, TypeBooster::MAGIC_WAND};

  void EndAnimationOpenGift();
  void NoThanks();
  void ClaimWithAds();

  int amountBoosterGem = 0;
  // After the panel has closed.
  Callback<> OnPaid;

  Ref<ColorsPanel> colorsPanel;
  // In the order of kBoosters.
  std::array<Ref<Node>, kBoosters.size()> boosterIcons;
  Ref<Text> txtAmountGem;
  Ref<Node> GO_ButtonClaim;
  Ref<Node> GO_PanelGiftLock;
  Ref<Node> GO_PanelGiftOpen;
  Ref<Animator> animGift;

 private:
  void OnCreate() override { posButtonClaimOld = GO_ButtonClaim->AnchoredPosition(); }
  void OnEnable() override;

  void RaiseClaimButton();
  void RandomBooster();
  void Pay(int times);

  int boosterRandom = 0;
  Vec2 posButtonClaimOld{0};
};

// Passes the end of the box's opening animation on to its panel.
class GiftAnim : public Component {
 public:
  void ClaimGift() { node().GetInParents<PopupClaimReward>()->EndAnimationOpenGift(); }
};

}  // namespace lumora
