/*
 * Runs an HTTP library server on a loopback port in a thread of its own and answers GET requests
 * from a table of replies that a test may change while it runs. With an address it makes a key and
 * a self-signed certificate, and writes the certificate out for the client to trust; otherwise it
 * speaks plain HTTP. Handlers and the test share the table and the request counts under one mutex.
 * At the end the stopping flag goes up before the server is stopped and its thread joined.
 */
#include "support/tls_server.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <csignal>

#include "support/paths.h"

namespace lumora {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

// The key signs its own certificate, so issuer and subject are the same name. It is valid from an
// hour ago until an hour from now.
Certificate Certify(EVP_PKEY* key, const std::string& address) {
  Certificate certificate(X509_new(), X509_free);
  X509* x509 = certificate.get();
  X509_set_version(x509, X509_VERSION_3);
  X509_gmtime_adj(X509_getm_notBefore(x509), -3600);
  X509_gmtime_adj(X509_getm_notAfter(x509), 3600);
  X509_set_pubkey(x509, key);
  X509_NAME* name = X509_get_subject_name(x509);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("Test server"), -1, -1, 0);
  X509_set_issuer_name(x509, name);
  // A client that connects by IP address checks this entry and not the common name, so a different
  // address here makes a certificate that does not match the server.
  X509_EXTENSION* alternative =
      X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("IP:" + address).c_str());
  X509_add_ext(x509, alternative, -1);
  X509_EXTENSION_free(alternative);
  X509_sign(x509, key, EVP_sha256());
  return certificate;
}

// The library hides a request's socket, so it is found by its peer.
void ResetConnection(int peer_port) {
  // Tries every descriptor select could hold; getpeername fails on those that are not connected
  // sockets.
  for (int socket = 0; socket < FD_SETSIZE; ++socket) {
    sockaddr_in peer{};
    socklen_t size = sizeof peer;
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) != 0) continue;
    if (peer.sin_family != AF_INET || ntohs(peer.sin_port) != peer_port) continue;
    // On Linux, connecting a TCP socket to AF_UNSPEC drops its connection with a reset, and leaves
    // the descriptor open for the library to close.
    const sockaddr nowhere{AF_UNSPEC};
    connect(socket, &nowhere, sizeof nowhere);
  }
}

void Nap() { std::this_thread::sleep_for(std::chrono::milliseconds(2)); }

}  // namespace

struct TlsServer::State {
  explicit State(const std::string& address)
      : certificate(Certify(key.get(), address)),
        server(std::make_unique<httplib::SSLServer>(certificate.get(), key.get())) {}
  // The certificate stays null, which is how the rest of the class tells plain HTTP from TLS.
  State() : server(std::make_unique<httplib::Server>()) {}

  Reply Take(const std::string& path) {
    const std::lock_guard lock(mutex);
    // Counted before the lookup, so requests for paths without a reply count too.
    ++request_counts[path];
    return replies.contains(path) ? replies[path] : Reply{.status = 404};
  }

  void Answer(const httplib::Request& request, httplib::Response& response) {
    constexpr char kType[] = "application/octet-stream";
    const Reply reply = Take(request.path);
    response.status = reply.status;
    if (!reply.location.empty()) response.set_header("Location", reply.location);
    if (reply.retry_after > 0)
      response.set_header("Retry-After", std::to_string(reply.retry_after));

    // The providers run after Answer has returned, so they hold copies of the reply. The full
    // length is announced but half is sent: 5 bytes of 10.
    const auto send_half = [this, reply](size_t, size_t, httplib::DataSink& sink) {
      sink.write(reply.body.data(), reply.body.size() / 2);
      while (reply.fault == Fault::Stall && !stopping) Nap();
      return false;
    };
    const auto repeat = [reply](size_t, httplib::DataSink& sink) {
      return sink.write(reply.body.data(), reply.body.size());
    };
    // The offset is what has been sent so far, and the last piece is cut to fit: 50 bytes go out
    // as 20, 20 and 10.
    const auto trickle = [this, reply](size_t offset, size_t, httplib::DataSink& sink) {
      constexpr size_t kPiece = 20;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      sink.write(reply.body.data() + offset, std::min(kPiece, reply.body.size() - offset));
      return !stopping;
    };
    switch (reply.fault) {
      case Fault::None: return response.set_content(reply.body, kType);
      case Fault::Stall:
      case Fault::Truncate:
        return response.set_content_provider(reply.body.size(), kType, send_half);
      case Fault::Reset: return ResetConnection(request.remote_port);
      case Fault::Endless: return response.set_chunked_content_provider(kType, repeat);
      case Fault::Trickle: return response.set_content_provider(reply.body.size(), kType, trickle);
    }
  }

  TempDir folder;
  // The order of these members matters: the certificate needs the key, the server needs both, and
  // the port comes from binding the server.
  Key key{EVP_EC_gen("P-256"), EVP_PKEY_free};
  Certificate certificate{nullptr, X509_free};
  std::unique_ptr<httplib::Server> server;
  int port = server->bind_to_any_port("127.0.0.1");
  std::thread thread;
  std::atomic<bool> stopping = false;

  std::mutex mutex;
  std::map<std::string, Reply> replies;
  std::map<std::string, int> request_counts;
};

TlsServer::TlsServer(const std::string& certified_address)
    : TlsServer(std::make_unique<State>(certified_address)) {}

TlsServer::TlsServer(PlainText) : TlsServer(std::make_unique<State>()) {}

TlsServer::TlsServer(std::unique_ptr<State> state) : state_(std::move(state)) {
  // Writing to a connection that is already gone can raise SIGPIPE, which by default ends the
  // whole process.
  std::signal(SIGPIPE, SIG_IGN);
  if (state_->certificate) {
    BIO* file = BIO_new_file(CaFile().c_str(), "w");
    PEM_write_bio_X509(file, state_->certificate.get());
    BIO_free(file);
  }

  // An idle connection would hold up the end of the test.
  httplib::Server& server = *state_->server;
  server.set_keep_alive_max_count(1);
  server.set_tcp_nodelay(true);
  server.Get(".*", std::bind_front(&State::Answer, state_.get()));
  state_->thread = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) Nap();
}

TlsServer::~TlsServer() {
  // Must come before the join, or a stalled answer would never return and the join would hang.
  state_->stopping = true;
  state_->server->stop();
  state_->thread.join();
}

std::string TlsServer::Url(const std::string& path) const {
  return (state_->certificate ? "https://" : "http://") + Host() + path;
}

std::string TlsServer::Host() const { return "127.0.0.1:" + std::to_string(state_->port); }

std::string TlsServer::CaFile() const { return state_->folder / "ca.pem"; }

void TlsServer::Serve(const std::string& path, Reply reply) {
  const std::lock_guard lock(state_->mutex);
  state_->replies[path] = std::move(reply);
}

int TlsServer::RequestCount(const std::string& path) const {
  const std::lock_guard lock(state_->mutex);
  // A path that was never requested gives 0.
  return state_->request_counts[path];
}

}  // namespace lumora
