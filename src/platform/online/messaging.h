#pragma once

#include <string>

#include "engine/core/event.h"

namespace lumora {

struct PushMessage {
  std::string from;
};

class Messaging {
 public:
  virtual ~Messaging() = default;

  // The token follows on a later frame.
  virtual void Register() = 0;

  Event<const std::string&> OnTokenReceived;
  Event<const PushMessage&> OnMessageReceived;
};

}  // namespace lumora
