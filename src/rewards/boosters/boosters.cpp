#include "rewards/boosters/boosters.h"

#include "data/preferences/game_data.h"

namespace lumora::Boosters {
namespace {

struct Kind {
  const Pref<int>& count;
  const char* icon_template;
};

const Kind& KindOf(TypeBooster type) {
  static constexpr Kind kKinds[] = {{GameData::BoosterAutoPaint, "PrefabAutoPaint"},
                                    {GameData::FillCount, "PrefabFill"},
                                    {GameData::MagicCount, "PrefabMagic"},
                                    {GameData::BoosterFindCount, "PrefabFinder"}};
  return kKinds[int(type) - 1];
}

}  // namespace

int Count(TypeBooster type) { return KindOf(type).count; }

void Grant(TypeBooster type, int amount) {
  if (type == TypeBooster::AUTO_PAINT && Count(type) == 0) {
    GameData::BoosterAutoPaintPercent = kFullCharge;
  }
  KindOf(type).count += amount;
}

const char* IconTemplate(TypeBooster type) { return KindOf(type).icon_template; }

}  // namespace lumora::Boosters
