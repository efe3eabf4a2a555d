#pragma once

#include <array>
#include <span>

#include "data/records/image_info.h"
#include "rewards/gifts/gift.h"
#include "rewards/gifts/popup_claim_reward.h"

namespace lumora {

// The gift boxes along a picture's progress bar: where they sit, when each opens and what it holds.
// They open one at a time, and a box counts as claimed only once its reward is paid.
class GiftTrack : public Component {
 public:
  struct Box {
    // Along the bar, from 0 to 1.
    float place;
    int percent;
    int gems;
  };

  // In the order they open, for a picture that many cells wide.
  static std::span<const Box> BoxesFor(int width);

  void SetupGift(const ImageInfo& picture, int width);
  void OnProgress(int percent);
  bool IsOffering() const { return popupClaimReward->node().IsActive(); }

  // Children of the progress bar. A picture with fewer boxes uses the last ones.
  std::array<Ref<Gift>, 4> gifts;
  Ref<PopupClaimReward> popupClaimReward;

 private:
  int& StepClaimGift() const;
  Gift& GiftAt(size_t index) const { return *gifts[gifts.size() - boxes_.size() + index]; }
  void CheckToClaimGift();
  void OnPaid();

  std::span<const Box> boxes_;
  std::string id_IMG;
  int percent_ = 0;
};

}  // namespace lumora
