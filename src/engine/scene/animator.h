#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace lumora {

struct AnimationState {
  float seconds = 1;
  bool loops = false;
  // Poses the animated nodes for a progress from 0 to 1.
  std::function<void(float)> pose;
  // The animation event at the end of a state that does not loop.
  Callback<> on_end;
};

// Plays one of its named states at a time, on game time, while it is enabled.
class Animator : public Component {
 public:
  Animator& AddState(const std::string& name, AnimationState state);
  // Starts that state from its beginning.
  void Play(const std::string& name);
  // The state played last; it stays current after its end.
  const std::string& CurrentState() const { return current_name_; }

 private:
  void Update() override;

  std::map<std::string, AnimationState> states_;
  std::string current_name_;
  const AnimationState* playing_ = nullptr;
  float elapsed_ = 0;
};

}  // namespace lumora
