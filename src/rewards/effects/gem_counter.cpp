/*
 * Moves `shown_`, the number on the label, to the stored balance, at once or by counting. Both
 * ways first stop a count that is still running, which would otherwise go on writing over the
 * label.
 */
#include "rewards/effects/gem_counter.h"

#include <fmt/format.h>

#include "app/pools/object_pooling_manager.h"
#include "data/preferences/game_data.h"
#include "engine/scene/tween.h"
#include "rewards/effects/gem_fly.h"

namespace lumora {
namespace {

constexpr int kFlyingGems = 6;
constexpr float kSecondsBetweenGems = 0.1f;
constexpr float kSecondsBeforeCounting = 0.5f;
constexpr float kCountingSeconds = 1.2f;

}  // namespace

void GemCounter::ShowBalance(Text& label) {
  Tweens::Kill(this);
  shown_ = GameData::Gem;
  label.text = std::to_string(shown_);
}

void GemCounter::CountToBalance(Text& label) {
  Tweens::Kill(this);
  // The goal is fixed here, so a later change of the balance needs another call. `shown_` follows
  // every step, so a count that is cut short goes on from the number last seen.
  Tweens::Run(this, kCountingSeconds,
              [this, label = Ref(label), from = shown_, to = GameData::Gem.Get()](float t) {
                shown_ = int(std::lround(std::lerp(double(from), double(to), double(t))));
                label->text = fmt::format("{}", fmt::group_digits(shown_));
              });
}

// The references are taken by value, as the routine outlives the call. Counting starts after about
// 6 * 0.1 + 0.5 = 1.1 seconds.
Routine GemCounter::Collect(Ref<Node> spawn, Ref<Node> gemBar, Ref<Text> label) {
  for (int i = 0; i < kFlyingGems; ++i) {
    ObjectPoolingManager::Instance().SpawnUnder<GemFly>(*spawn, "PrefabGem").Move(*spawn, *gemBar);
    co_await Seconds(kSecondsBetweenGems);
  }
  co_await Seconds(kSecondsBeforeCounting);
  CountToBalance(*label);
}

}  // namespace lumora
