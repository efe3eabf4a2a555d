/*
 * Asks the platform's network service afresh at each call and remembers nothing.
 */
#include "data/server/internet_connection.h"

#include "platform/network/network.h"
#include "platform/service.h"

namespace lumora {

bool InternetConnection::IsAvailable() { return Service<Network>().IsReachable(); }

}  // namespace lumora
