#include "engine/ui/back_key.h"

#include <algorithm>
#include <vector>

#include "engine/core/failure.h"
#include "engine/core/run_store.h"

namespace lumora::BackKey {
namespace {

struct Taker {
  Ref<Component> owner;
  BackLayer layer;
  std::function<bool()> take;
};

// In the order offered.
std::vector<Taker>& Takers() { return PerRun<std::vector<Taker>>(); }

}  // namespace

void Offer(Component& owner, BackLayer layer, std::function<bool()> take) {
  Withdraw(owner);
  Takers().push_back({Ref(&owner), layer, std::move(take)});
}

void Withdraw(const Component& owner) {
  std::erase_if(Takers(), [&](const Taker& taker) { return taker.owner.get() == &owner; });
}

void Route() {
  std::erase_if(Takers(), [](const Taker& taker) { return !taker.owner; });
  // A copy, since taking the key may well offer or withdraw another. The last offered comes first.
  std::vector<Taker> road(Takers().rbegin(), Takers().rend());
  std::ranges::stable_sort(road, {}, &Taker::layer);
  for (const Taker& taker : road) {
    if (!taker.owner || !taker.owner->IsRunning() || taker.owner->IsPaused()) continue;
    bool took = false;
    Guarded([&] { took = taker.take(); });
    if (took) return;
  }
}

}  // namespace lumora::BackKey
