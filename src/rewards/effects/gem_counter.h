#pragma once

#include "engine/scene/routine.h"
#include "engine/ui/text.h"

namespace lumora {

// Drives a text that shows the gem balance. It counts from a number of its own, as the text may
// hold thousands separators.
class GemCounter : public Object {
 public:
  void ShowBalance(Text& label);
  void CountToBalance(Text& label);
  // A handful of gems flies from `spawn` to `gemBar`, and then the label counts up.
  Routine Collect(Ref<Node> spawn, Ref<Node> gemBar, Ref<Text> label);

 private:
  int shown_ = 0;
};

}  // namespace lumora
