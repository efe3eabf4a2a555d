#pragma once

#include <memory>
#include <string>

#include "engine/core/back_off.h"
#include "engine/core/bytes.h"
#include "engine/scene/routine.h"

namespace lumora {

// One GET. Letting go of the last pointer to it cancels it.
struct WebRequest {
  bool Succeeded() const { return done && error.empty(); }
  // The server said that it has no such thing or will not give it, so asking again gives the same.
  // One that is busy, or tired of waiting for the request, says to ask later.
  bool WasRefused() const {
    return status / 100 == 4 && status != kTimedOut && status != kTooManyRequests;
  }

  static constexpr int kTimedOut = 408;
  static constexpr int kTooManyRequests = 429;

  bool done = false;
  // Of the transport, or an HTTP status other than success.
  std::string error;
  // Of the answer; 0 while none came, or when it was cut short.
  int status = 0;
  // The seconds that the server asked to be left alone for, by its Retry-After; 0 when it did not.
  int retry_after = 0;
  Bytes body;
};

// How long to wait before asking again after an answer that was the `attempt`th failure in a row.
inline float WaitBeforeAskingAgain(const WebRequest& answer, int attempt) {
  return answer.retry_after > 0 ? float(answer.retry_after) : BackOffSeconds(attempt);
}

using WebRequestPtr = std::shared_ptr<const WebRequest>;

//   const WebRequestPtr request = Service<Network>().Get(url);
//   co_await UntilDone(request);
// Lasts until the next frame at least.
Routine UntilDone(WebRequestPtr request);

// Web requests, and whether the device has a network at all.
class Network {
 public:
  virtual ~Network() = default;

  // Never blocks. An address that is neither http nor https fails.
  WebRequestPtr Get(const std::string& url);
  // Whether a request is under way that takes real time, however fast the frames run.
  virtual bool HasOpenRequests() const { return false; }

  // Asks no server.
  bool IsReachable() const { return online_ && IsConnected(); }
  // The flight-mode switch: while off, nothing is reachable and every new request fails.
  void SetOnline(bool online) { online_ = online; }

 protected:
  virtual void Send(const std::string& url, const std::shared_ptr<WebRequest>& request) = 0;
  virtual bool IsConnected() const = 0;

 private:
  bool online_ = true;
};

// Provides the run's Network from the BuildSettings: the real one when they name a server, else the
// built-in stand-in.
void ProvideNetwork(bool offline);

}  // namespace lumora
