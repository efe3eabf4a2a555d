#pragma once

#include "engine/scene/component.h"

namespace lumora {

// Notes in the log what the messaging service delivers.
class PushNotification : public Component {
  void OnStart() override;
};

}  // namespace lumora
