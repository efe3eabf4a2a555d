#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace lumora {

// Asks the picture server for the daily list every two seconds for as long as its node is shown,
// and fetches what an outage left missing: the list or some of its pictures. A server that is busy
// is asked again at growing waits, or when it says, and so are the pictures that it did not give.
// It is apart from the tab, whose routines end with every slide.
class DailyProbe : public Component {
 public:
  enum class Server {
    // No answer: the network is down, or the server cannot be found.
    Unreached,
    // It answered, but gave no list: it is busy or unwell.
    Busy,
    Answered,
  };

  // One more probe, now.
  void RetryConnect() { StartRoutine(Probe()); }

  Event<Server> OnProbed;
  // The missing pictures have been asked for again.
  Event<> OnRefetching;

 private:
  void OnEnable() override;
  Routine KeepProbing();
  Routine Probe();
  Routine KeepAskingForMissingPictures();

  // By the last probe since the node was shown.
  bool was_reached_ = false;
  // Answers in a row that gave no list, and the wait before the next probe.
  int busy_answers_ = 0;
  float next_probe_ = 0;
  // Times the missing pictures were asked for since the node was shown or the network came back.
  int asked_again_ = 0;
};

}  // namespace lumora
