#include "ads/services/push_notification.h"

#include "engine/core/log.h"
#include "platform/online/messaging.h"
#include "platform/service.h"

namespace lumora {

void PushNotification::OnStart() {
  Messaging& messaging = Service<Messaging>();
  // Whoever knows the token can send messages to this device, so it stays out of the log.
  messaging.OnTokenReceived.Add(
      this, [](const std::string&) { Log::Info("Received a registration token"); });
  messaging.OnMessageReceived.Add(this, [](const PushMessage& message) {
    Log::Info("Received a new message from: {}", message.from);
  });
  messaging.Register();
}

}  // namespace lumora
