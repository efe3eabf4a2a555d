#pragma once

#include <list>

#include "engine/core/ref.h"
#include "platform/network/network.h"

namespace lumora {

// The machine's network through libcurl, whose transfers move on at the start of each frame.
class CurlNetwork : public Network, public Object {
 public:
  struct Options {
    // HOST[:PORT]. One on this machine is reachable without any network.
    std::string server;
    // Certificates to trust in place of the system's: a plain file, read once as the network is
    // made, which may lie behind a link.
    std::string ca_file;
    // How long a peer may take to connect, or stay next to silent.
    long patience_seconds = 15;
    size_t max_body_bytes = size_t{32} << 20;
    // How long a whole request may take, for a catalogue or a picture alike.
    long deadline_seconds = 60;
  };

  // Throws a StartupError when the certificates cannot be read.
  explicit CurlNetwork(Options options);
  ~CurlNetwork() override;

  bool HasOpenRequests() const override;

 private:
  class Transfer;

  void Send(const std::string& url, const std::shared_ptr<WebRequest>& request) override;
  bool IsConnected() const override;
  void Poll();

  Options options_;
  std::string certificates_;
  void* multi_;
  std::list<Transfer> transfers_;
};

}  // namespace lumora
