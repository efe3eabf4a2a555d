/*
 * Checks each request before a Network implementation sees it, and chooses that implementation for
 * the run. Get answers a request it will not send with one that has already failed, so callers
 * handle both alike and never get a null pointer.
 */
#include "platform/network/network.h"

#include <strings.h>

#include "platform/build_settings.h"
#include "platform/local/local_picture_server.h"
#include "platform/network/curl_network.h"
#include "platform/service.h"

namespace lumora {
namespace {

bool IsWebAddress(const std::string& url) {
  return strncasecmp(url.c_str(), "https://", 8) == 0 ||
         strncasecmp(url.c_str(), "http://", 7) == 0;
}

WebRequestPtr Failed(std::string error) {
  // The status stays 0, so WasRefused is false and the caller may ask again.
  return std::make_shared<WebRequest>(WebRequest{.done = true, .error = std::move(error)});
}

}  // namespace

Routine UntilDone(WebRequestPtr request) {
  do {
    co_await NextFrame();
  } while (!request->done);
}

WebRequestPtr Network::Get(const std::string& url) {
  if (!online_) return Failed("The device is offline");
  if (!IsWebAddress(url)) return Failed("Not an http or https address: " + url);
  const auto request = std::make_shared<WebRequest>();
  Send(url, request);
  return request;
}

void ProvideNetwork(bool offline) {
  const BuildSettings& settings = Service<BuildSettings>();
  if (settings.server.empty()) {
    Provide<Network, LocalPictureServer>();
  } else {
    Provide<Network, CurlNetwork>(CurlNetwork::Options{settings.server, settings.ca_file});
  }
  // Set after Provide, because the switch belongs to the Network just made.
  Service<Network>().SetOnline(!offline);
}

}  // namespace lumora
