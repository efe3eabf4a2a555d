/*
 * Keeps what differs between the boosters in one table, and each function reads or changes the
 * stock through its row. A refill grants the units first and runs the caller's callback after, so
 * the caller already sees the new count.
 */
#include "rewards/boosters/boosters.h"

#include "ads/ad_moments.h"
#include "app/game_manager.h"
#include "data/preferences/game_data.h"

namespace lumora::Boosters {
namespace {

struct Kind {
  const Balance& count;
  const char* icon_template;
  int video_refill;
  const char* analytics_type;
};

const Kind& KindOf(TypeBooster type) {
  static constexpr Kind kKinds[] = {
      {GameData::BoosterAutoPaint, "PrefabAutoPaint", 3, "Booster AutoPaint"},
      {GameData::FillCount, "PrefabFill", 3, "Booster Fill"},
      {GameData::MagicCount, "PrefabMagic", 3, "Booster Magic"},
      {GameData::BoosterFindCount, "PrefabFinder", 5, "Booster Find"}};
  // The enum starts at 1, so FINDER, 4, reads row 3. The rows must keep the order of the enum.
  return kKinds[int(type) - 1];
}

}  // namespace

int Count(TypeBooster type) { return KindOf(type).count; }

void Grant(TypeBooster type, int amount) {
  // Tested before the units are added, since afterwards the count would no longer be 0. A unit
  // already in use keeps the charge it has left.
  if (type == TypeBooster::AUTO_PAINT && Count(type) == 0) {
    GameData::BoosterAutoPaintPercent = kFullCharge;
  }
  KindOf(type).count += amount;
}

int VideoRefill(TypeBooster type) { return KindOf(type).video_refill; }

void RefillByVideo(TypeBooster type, Callback<> granted) {
  // Captured by value, because the video ends long after this call has returned.
  const auto grant = [type, granted] {
    Grant(type, VideoRefill(type));
    granted();
  };
  AdMoments::ShowRewarded(KindOf(type).analytics_type, {&GameManager::Instance(), grant});
}

const char* IconTemplate(TypeBooster type) { return KindOf(type).icon_template; }

}  // namespace lumora::Boosters
