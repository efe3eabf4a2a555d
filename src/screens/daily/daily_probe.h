#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace lumora {

// Asks the picture server every two seconds for as long as its node is shown, and fetches what an
// outage left missing: the daily list or some of its pictures. Pictures that the server did not
// give while it was busy are asked for again, at growing waits. It is apart from the tab, whose
// routines end with every slide.
class DailyProbe : public Component {
 public:
  // One more probe, now.
  void RetryConnect() { StartRoutine(Probe()); }

  // Whether the server answered.
  Event<bool> OnProbed;
  // The missing pictures have been asked for again.
  Event<> OnRefetching;

 private:
  void OnEnable() override;
  Routine KeepProbing();
  Routine Probe();
  Routine KeepAskingForMissingPictures();

  // By the last probe since the node was shown.
  bool was_reached_ = false;
  // Times the missing pictures were asked for since the node was shown or the network came back.
  int asked_again_ = 0;
};

}  // namespace lumora
