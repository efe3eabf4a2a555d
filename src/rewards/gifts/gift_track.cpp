/*
 * Offers a picture's gift boxes one after another as its progress grows. The stored step is both
 * the number of boxes paid and the index of the next one. `CheckToClaimGift` opens that box once
 * its percent is reached, and `OnPaid` moves the step on and checks again.
 */
#include "rewards/gifts/gift_track.h"

#include "rewards/gifts/data_save_manager.h"

namespace lumora {

std::span<const GiftTrack::Box> GiftTrack::BoxesFor(int width) {
  static constexpr Box kOne[] = {{0.85f, 85, 5}};
  static constexpr Box kTwo[] = {{0.48f, 48, 5}, {0.95f, 95, 10}};
  static constexpr Box kThree[] = {{0.35f, 35, 5}, {0.6f, 60, 10}, {0.95f, 95, 15}};
  static constexpr Box kFour[] = {{0.25f, 25, 5}, {0.5f, 50, 10}, {0.75f, 75, 5}, {0.95f, 95, 15}};
  // A width of 70 still gets three boxes and 71 gets four, while 29 gets one.
  if (width > 70) return kFour;
  if (width >= 50) return kThree;
  if (width >= 30) return kTwo;
  return kOne;
}

void GiftTrack::SetupGift(const ImageInfo& picture, int width) {
  boxes_ = BoxesFor(width);
  id_IMG = picture.Name.empty() ? picture.Id : picture.Name;
  // Reading the step adds an entry for a new picture, which the save below then stores.
  const int step = StepClaimGift();
  DataSaveManager::SaveListImageUnlock();

  // Hiding every box first also closes it again, since `Gift` resets itself when it is enabled.
  for (const Ref<Gift>& gift : gifts) gift->node().SetActive(false);
  for (int index = 0; const Box& box : boxes_) {
    Gift& gift = GiftAt(index);
    gift.node().anchor_min.x = gift.node().anchor_max.x = box.place;
    gift.node().SetActive(true);
    if (index++ < step) gift.GiftUnLock();
  }
  popupClaimReward->OnPaid = {this, &GiftTrack::OnPaid};
  CheckToClaimGift();
}

void GiftTrack::OnProgress(int percent) {
  percent_ = percent;
  // Progress that comes before `SetupGift` is only remembered, and the check at the end of the
  // setup uses it.
  if (!boxes_.empty()) CheckToClaimGift();
}

int& GiftTrack::StepClaimGift() const {
  return DataSaveManager::ListImageUnlock().EntryOf(id_IMG).StepClaimGift;
}

void GiftTrack::CheckToClaimGift() {
  const size_t step = StepClaimGift();
  // At 65 percent with three boxes and step 0, the box at 35 is offered, and once it is paid the
  // one at 60 follows at once.
  if (IsOffering() || step >= boxes_.size() || percent_ < boxes_[step].percent) return;
  popupClaimReward->amountBoosterGem = boxes_[step].gems;
  GiftAt(step).ClaimGift();
}

void GiftTrack::OnPaid() {
  ++StepClaimGift();
  DataSaveManager::SaveListImageUnlock();
  CheckToClaimGift();
}

}  // namespace lumora
