/*
 * Shows the fill and wand offers from a routine that wakes once a second until the picture is
 * completed. The first offer comes after 15 seconds, stays for 10, and the next starts 40 seconds
 * after the one before: at about 15, 55 and 95. Claiming an offer refills the stock by video and
 * then redraws the colours panel.
 */
#include "rewards/boosters/booster_tips.h"

#include "coloring2d/palette/colors_panel.h"
#include "coloring2d/session/new_workbook_manager.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "rewards/boosters/boosters.h"

namespace lumora {
namespace {

constexpr float kSecondsToFirstTip = 15;
constexpr float kSecondsBetweenTips = 40;
constexpr float kSecondsShown = 10;

void Claim(TypeBooster type) {
  Boosters::RefillByVideo(type, {&ColorsPanel::Instance(), &ColorsPanel::UpdateUI});
}

}  // namespace

void BoosterTips::ClaimFillByAds() { Claim(TypeBooster::BUCKET); }
void BoosterTips::ClaimMagicByAds() { Claim(TypeBooster::MAGIC_WAND); }

Routine BoosterTips::ShowTips() {
  enum Tips { kFill, kMagic, kBoth, kCount };
  float m_timeToShowBooster = Time::Now() + kSecondsToFirstTip;
  // Zero is already past, so the first pass hides both offers.
  float m_timeToHideBooster = 0;
  while (!NewWorkbookManager::Instance()->NumberColoring().Completed) {
    if (Time::Now() >= m_timeToShowBooster) {
      m_timeToShowBooster = Time::Now() + kSecondsBetweenTips;
      m_timeToHideBooster = Time::Now() + kSecondsShown;
      const int tips = Random::Range(0, kCount);
      // Each offer is left out only when the other was drawn alone: `kFill` gives true and false,
      // `kBoth` gives true twice.
      Show(tips != kMagic, tips != kFill);
    }
    if (Time::Now() >= m_timeToHideBooster) Show(false, false);
    co_await Seconds(1);
  }
  Show(false, false);
}

void BoosterTips::Show(bool fill, bool magic) {
  GO_BoosterFill->SetActive(fill);
  GO_BoosterMagic->SetActive(magic);
}

}  // namespace lumora
