#pragma once

#include "engine/ui/text.h"
#include "engine/ui/widget.h"

namespace lumora {

// The pace of every loading bar: a step each interval until the progress reaches the end.
inline constexpr float kLoadingStep = 0.01f;
inline constexpr float kLoadingInterval = 0.03f;
inline constexpr float kLoadingEnd = 0.9f;

// A bar that fills when it is first shown and then hides itself. It outlives scenes, so its node
// carries its own canvas.
class Loading : public Component {
 public:
  Ref<Slider> slider;
  Ref<Text> txtProgress;

 private:
  void OnCreate() override { node().KeepAcrossScenes(); }
  void OnEnable() override { StartRoutine(Fill()); }
  Routine Fill();

  float _progress = 0;
};

}  // namespace lumora
