#pragma once

#include "app/singleton.h"
#include "engine/core/event.h"
#include "engine/scene/animator.h"
#include "engine/ui/text.h"
#include "rewards/map/element_in_map.h"

namespace lumora {

// The controller of the map scene, which is set up afresh from the stored step at every visit.
class PopupMapEvent : public Singleton<PopupMapEvent> {
 public:
  // How many pictures are coloured; one more than there are once the gift is claimed.
  int Step() const;
  bool IsGiftDue() const { return Step() == Count(); }

  void OpenImage(const ImageInfo& imageInfo, const ElementInMap& elementInMap);
  void UpdateUI();
  void HiddenStep() { GO_Step->SetActive(false); }
  void CheckGift();
  void Gift();

  void Back();
  void OpenPopupSetting() { PopupSetting->SetActive(true); }

  Ref<Node> PopupSetting;
  Ref<Slider> sliderStepEvent;
  Ref<Text> txtStepEvent;
  // In the order of their steps.
  std::vector<Ref<ElementInMap>> listElementInMap;
  Ref<Node> PopupLoadingImage;
  Ref<Node> GO_Step;
  Ref<Node> PopupClaimBooster;
  // States "GiftIdle", "GiftClaim" and "GiftTaken".
  Ref<Animator> animGift;
  Ref<Button> gift_button;
  Ref<Node> GO_ObjectBlock;

 private:
  void OnEnable() override { UpdateUI(); }
  void OnStart() override;

  int Count() const { return int(listElementInMap.size()); }
  Routine Arrive();
  // A picture was finished since the last visit.
  bool IsRevealDue() const;
  void ShowStep();
  void MoveCameraToNextItem();
  void StartNewPicture(const ImageInfo& imageInfo, const Texture& picture);

  // A picture was picked, and its scene is on the way.
  bool isSelect = false;
};

// The gift at the end of the path.
class GiftUI : public Component {
 public:
  void ClaimGift() { PopupMapEvent::Instance().Gift(); }
};

}  // namespace lumora
