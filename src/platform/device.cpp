#include "platform/device.h"

namespace lumora {

Routine AwaitOpening(UrlOpeningPtr opening, Event<>* cannot_open) {
  while (!opening->done) co_await NextFrame();
  if (opening->failed) (*cannot_open)();
}

}  // namespace lumora
