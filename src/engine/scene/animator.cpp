/*
 * Play selects a state and poses its start; Update then advances it until it wraps or ends.
 */
#include "engine/scene/animator.h"

#include <cmath>

#include "engine/core/clock.h"

namespace lumora {

Animator& Animator::AddState(const std::string& name, AnimationState state) {
  states_[name] = std::move(state);
  return *this;
}

void Animator::Play(const std::string& name) {
  playing_ = &states_.at(name);
  current_name_ = name;
  elapsed_ = 0;
  playing_->pose(0);
}

void Animator::Update() {
  if (!playing_) return;
  const AnimationState& state = *playing_;
  elapsed_ += Time::Delta();
  if (state.loops) elapsed_ = std::fmod(elapsed_, state.seconds);
  if (elapsed_ < state.seconds) {
    state.pose(elapsed_ / state.seconds);
    return;
  }
  // Cleared before the last pose and the event, so that a Play called from either is not undone.
  playing_ = nullptr;
  state.pose(1);
  state.on_end();
}

}  // namespace lumora
