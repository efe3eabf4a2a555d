#pragma once

#include "app/singleton.h"

namespace lumora {

// Both tell whether the device has any network. Neither asks a server.
struct InternetConnection {
  static bool IsAvailable();
};

class CheckInternetConnection : public Singleton<CheckInternetConnection> {
 public:
  bool IsWifiTurnOn() const { return InternetConnection::IsAvailable(); }
};

}  // namespace lumora
