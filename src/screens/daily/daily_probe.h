#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace lumora {

// Asks the picture server every two seconds for as long as its node is shown, and fetches the daily
// list while there is none. It is apart from the tab, whose routines end with every slide.
class DailyProbe : public Component {
 public:
  // One more probe, now.
  void RetryConnect() { StartRoutine(Probe()); }

  // Whether the server answered.
  Event<bool> OnProbed;

 private:
  void OnEnable() override { StartRoutine(KeepProbing()); }
  Routine KeepProbing();
  Routine Probe();
};

}  // namespace lumora
