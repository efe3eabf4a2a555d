/*
 * Advances the run's tweens, kept in one list, by a frame per Tweens::Step. Run appends a tween
 * and returns a reference to it for chained settings, and the other starters go through Run with
 * their own lambda or a bare delay. A null owner marks a tween as over, whether it finished, was
 * killed or lost its owner, and the end of the pass drops it.
 */
#include "engine/scene/tween.h"

#include <list>

#include "engine/core/clock.h"
#include "engine/core/failure.h"
#include "engine/core/run_store.h"
#include "engine/scene/node.h"

namespace lumora {
namespace {

struct RunningTweens {
  std::list<Tween> all;
};

}  // namespace

float Eased(Ease ease, float t) {
  const float left = 1 - t;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::OutQuad: return 1 - left * left;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
    // Overshoots before it settles: t = 0.5 gives 1 + 0.25 * 0.35 = 1.0875, while the ends stay at
    // 0 and 1.
    case Ease::OutBack: return 1 + left * left * (1.7f - 2.7f * left);
  }
  return t;
}

Tween& Tween::WithEase(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::Unscaled() {
  unscaled_ = true;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> done) {
  done_ = std::move(done);
  return *this;
}

void Tween::Step() {
  if (IsOver()) return;
  elapsed_ += unscaled_ ? Time::UnscaledDelta() : Time::Delta();
  // The margin saves an extra frame when the summed deltas land a hair short. With a duration of 0
  // the first step is already the last, so the division below is not reached.
  const bool last = elapsed_ >= duration_ - 1e-5;
  if (apply_) Guarded([&] { apply_(last ? 1 : Eased(ease_, float(elapsed_ / duration_))); });
  // apply_ may have killed this tween, and then done_ must not run.
  if (!last || IsOver()) return;
  owner_ = nullptr;
  if (done_) Guarded(done_);
}

void Tween::StopIfOwnedBy(const Object* owner) {
  if (owner_.get() == owner) owner_ = nullptr;
}

Tween& Tweens::Run(Object* owner, float seconds, std::function<void(float)> apply) {
  return PerRun<RunningTweens>().all.emplace_back(owner, seconds, std::move(apply));
}

Tween& Tweens::DelayedCall(Object* owner, float seconds, std::function<void()> call) {
  return Run(owner, seconds, nullptr).OnComplete(std::move(call));
}

Tween& Tweens::Move(Node& node, Vec3 world_position, float seconds) {
  return Run(&node, seconds, [&node, from = node.WorldPosition(), world_position](float t) {
    node.SetWorldPosition(glm::mix(from, world_position, t));
  });
}

Tween& Tweens::MoveAnchored(Node& node, Vec2 anchored_position, float seconds) {
  return Run(&node, seconds, [&node, from = node.AnchoredPosition(), anchored_position](float t) {
    node.SetAnchoredPosition(glm::mix(from, anchored_position, t));
  });
}

Tween& Tweens::Scale(Node& node, Vec3 scale, float seconds) {
  return Run(&node, seconds,
             [&node, from = node.scale, scale](float t) { node.scale = glm::mix(from, scale, t); });
}

void Tweens::Kill(const Object* owner) {
  for (Tween& tween : PerRun<RunningTweens>().all) tween.StopIfOwnedBy(owner);
}

void Tweens::Step() {
  auto& all = PerRun<RunningTweens>().all;
  // Those started during this pass wait for the next frame.
  auto tween = all.begin();
  for (size_t left = all.size(); left > 0; --left) (tween++)->Step();
  // Erasing waits until the callbacks are through, since one of them may call Kill, which clears
  // owners and leaves the list alone.
  all.remove_if([](const Tween& each) { return each.IsOver(); });
}

}  // namespace lumora
