#pragma once

#include "platform/network/network.h"

namespace lumora {

// Stands in for the picture server and the network to it. It answers the daily list, for this month
// and the one before, and the pictures of that list from the packed data. It has no catalogue.
class LocalPictureServer : public Network {
 private:
  void Send(const std::string& url, const std::shared_ptr<WebRequest>& request) override;
  bool IsConnected() const override { return true; }
};

}  // namespace lumora
