#pragma once

#include <memory>
#include <string>

namespace lumora {

// A real HTTPS server on loopback, with a self-signed certificate made for the occasion. A path
// that was given no reply answers 404.
class TlsServer {
 public:
  enum class Fault {
    None,
    Stall,     // Sends half of the body and falls silent.
    Truncate,  // Sends half of the body and closes the connection.
    Reset,     // Resets the connection in place of an answer.
    Endless,   // Repeats the body for ever.
    Trickle,   // Sends the body at 200 bytes a second, fast enough not to look stalled.
  };

  struct Reply {
    std::string body;
    int status = 200;
    std::string location;
    // Seconds, for a Retry-After header; none when 0.
    int retry_after = 0;
    Fault fault = Fault::None;
  };

  explicit TlsServer(const std::string& certified_address = "127.0.0.1");
  // The same server without TLS, at http addresses.
  struct PlainText {};
  explicit TlsServer(PlainText);
  ~TlsServer();

  // The values for --server and --ca-file.
  std::string Host() const;
  std::string CaFile() const;
  std::string Url(const std::string& path) const;

  void Serve(const std::string& path, Reply reply);
  int RequestCount(const std::string& path) const;

 private:
  struct State;
  explicit TlsServer(std::unique_ptr<State> state);

  std::unique_ptr<State> state_;
};

}  // namespace lumora
