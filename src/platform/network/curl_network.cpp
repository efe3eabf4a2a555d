/*
 * Runs web requests through libcurl's multi interface. Send adds a Transfer to the list, whose
 * constructor sets up an easy handle and joins it to the shared multi handle. Poll, called at the
 * start of each frame, moves the transfers on, hands results to their requests, ends late ones and
 * drops those that are over. A transfer holds its request weakly, so one that its owner let go of
 * is dropped at the next Poll. Transfers use the multi handle and the certificates, so they must
 * go before either.
 */
#include "platform/network/curl_network.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <strings.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <utility>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "platform/file_system.h"
#include "platform/network/server_address.h"
#include "platform/window.h"

namespace lumora {
namespace {

constexpr char kProtocols[] = "http,https";
constexpr char kSecureProtocols[] = "https";
constexpr long kMaxRedirects = 8;
constexpr long kStalledBelowBytesPerSecond = 64;
// A transfer gets one turn a frame, so its buffer bounds its speed.
constexpr long kBufferBytes = 512 * 1024;
// A server that asks for a day's rest is asked again within the hour all the same.
constexpr curl_off_t kLongestRetryAfter = 3600;

bool IsLoopback(const std::string& server) {
  const std::optional<ServerAddress> address = ServerAddress::Parse(server);
  return address && address->IsLoopback();
}

bool MachineHasNetwork() {
  ifaddrs* interfaces = nullptr;
  // Where the machine will not tell, let the requests find out.
  if (getifaddrs(&interfaces) != 0) return true;
  bool found = false;
  for (const ifaddrs* entry = interfaces; entry && !found; entry = entry->ifa_next) {
    const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    found = (family == AF_INET || family == AF_INET6) && (entry->ifa_flags & IFF_RUNNING) &&
            !(entry->ifa_flags & IFF_LOOPBACK);
  }
  freeifaddrs(interfaces);
  return found;
}

// Servers put file names into addresses as they are, and libcurl refuses blanks.
std::string WithBlanksEscaped(const std::string& url) {
  std::string escaped;
  for (const unsigned char c : url) {
    // With unsigned bytes, those above 0x7F do not pass for blanks and stay as they are. "a b.png"
    // becomes "a%20b.png", while a % already there is kept, so nothing is escaped twice.
    escaped += c <= ' ' ? fmt::format("%{:02X}", c) : std::string(1, char(c));
  }
  return escaped;
}

}  // namespace

class CurlNetwork::Transfer {
 public:
  Transfer(const CurlNetwork& network, const std::string& url, std::weak_ptr<WebRequest> request)
      : network_(network),
        url_(WithBlanksEscaped(url)),
        request_(std::move(request)),
        deadline_(std::chrono::steady_clock::now() +
                  std::chrono::seconds(network.options_.deadline_seconds)) {
    const Options& options = network.options_;
    Set(CURLOPT_URL, url_.c_str());
    Set(CURLOPT_PROTOCOLS_STR, kProtocols);
    // What was asked for over TLS is not given in clear on the way.
    const bool secure = strncasecmp(url_.c_str(), "https:", 6) == 0;
    Set(CURLOPT_REDIR_PROTOCOLS_STR, secure ? kSecureProtocols : kProtocols);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    Set(CURLOPT_CONNECTTIMEOUT, options.patience_seconds);
    Set(CURLOPT_LOW_SPEED_TIME, options.patience_seconds);
    Set(CURLOPT_LOW_SPEED_LIMIT, kStalledBelowBytesPerSecond);
    Set(CURLOPT_MAXFILESIZE_LARGE, curl_off_t(options.max_body_bytes));
    Set(CURLOPT_BUFFERSIZE, kBufferBytes);
    // Giving up must not wait for a name look-up that hangs.
    Set(CURLOPT_QUICK_EXIT, 1L);
    Set(CURLOPT_ERRORBUFFER, error_);
    // libcurl keeps this pointer, and Of and Receive turn it back into the Transfer, so a Transfer
    // must stay at its address, as it does in a std::list.
    Set(CURLOPT_PRIVATE, this);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    // A proxy named in the environment would look for a loopback address on its own machine, so a
    // server on this one is reached directly.
    if (IsLoopback(options.server)) Set(CURLOPT_NOPROXY, "localhost,127.0.0.0/8,::1");
    if (!options.ca_file.empty()) {
      // Only read, never changed, and held for as long as the network lives.
      curl_blob certificates{const_cast<char*>(network.certificates_.data()),
                             network.certificates_.size(), CURL_BLOB_NOCOPY};
      Set(CURLOPT_CAINFO_BLOB, &certificates);
      // Clears the default certificate file and folder, so that the given certificates replace the
      // system's rather than add to them.
      Set(CURLOPT_CAINFO, static_cast<const char*>(nullptr));
      Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
    curl_multi_add_handle(network_.multi_, easy_);
  }

  Transfer(const Transfer&) = delete;

  ~Transfer() {
    // libcurl wants a handle taken out of its multi handle before it is freed. This also cuts off
    // a transfer still under way.
    curl_multi_remove_handle(network_.multi_, easy_);
    curl_easy_cleanup(easy_);
  }

  static Transfer& Of(CURL* easy) {
    char* transfer = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
    return *reinterpret_cast<Transfer*>(transfer);
  }

  // Finished, or nobody waits for it any more.
  bool IsOver() const { return request_.expired(); }

  void Finish(CURLcode result) {
    // Emptying request_ makes IsOver true, so a second Finish does nothing and Poll drops the
    // transfer. When the request itself is gone, there is nobody to tell.
    const auto request = std::exchange(request_, {}).lock();
    if (!request) return;
    long status = 0;
    // An answer cut short is no answer: the request may well succeed another time.
    curl_off_t retry_after = 0;
    if (result == CURLE_OK) {
      curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
      curl_easy_getinfo(easy_, CURLINFO_RETRY_AFTER, &retry_after);
    }
    request->done = true;
    request->retry_after = int(std::clamp<curl_off_t>(retry_after, 0, kLongestRetryAfter));
    request->status = int(status);
    request->error = ErrorOf(result, status);
    if (request->error.empty()) request->body = std::move(body_);
  }

  // The deadline is kept here rather than by libcurl, whose timeout reads the same as a stall.
  void GiveUpWhenLate() {
    if (IsOver() || std::chrono::steady_clock::now() < deadline_) return;
    Log::Warning("Gave up on {} after {} s", url_, network_.options_.deadline_seconds);
    Finish(CURLE_OPERATION_TIMEDOUT);
  }

 private:
  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(easy_, option, value);
  }

  static size_t Receive(char* data, size_t, size_t count, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    // Taking fewer bytes than were offered makes libcurl end the transfer with CURLE_WRITE_ERROR,
    // which ErrorOf reports as a file too large. This counts the bytes that really come, whatever
    // length was announced.
    if (transfer.body_.size() + count > transfer.network_.options_.max_body_bytes) return 0;
    transfer.body_.insert(transfer.body_.end(), data, data + count);
    return count;
  }

  std::string ErrorOf(CURLcode result, long status) const {
    if (result == CURLE_WRITE_ERROR) return curl_easy_strerror(CURLE_FILESIZE_EXCEEDED);
    if (result != CURLE_OK) return error_[0] ? error_ : curl_easy_strerror(result);
    // Integer division: 204 / 100 is 2 and gives no error, while 404 gives "HTTP status 404", and
    // Finish then leaves the body empty.
    return status / 100 == 2 ? "" : fmt::format("HTTP status {}", status);
  }

  const CurlNetwork& network_;
  const std::string url_;
  std::weak_ptr<WebRequest> request_;
  const std::chrono::steady_clock::time_point deadline_;
  CURL* easy_ = curl_easy_init();
  char error_[CURL_ERROR_SIZE] = {};
  Bytes body_;
};

CurlNetwork::CurlNetwork(Options options) : options_(std::move(options)) {
  if (!options_.ca_file.empty()) {
    try {
      // Done before libcurl is set up, since a constructor that throws gets no destructor call to
      // undo it. A missing file makes canonical throw, which ends in the same StartupError.
      certificates_ = AsText(DiskFileSystem().Read(std::filesystem::canonical(options_.ca_file)));
    } catch (const std::exception& error) {
      throw StartupError("cannot use the certificate file " + options_.ca_file + ": " +
                         error.what() + "; name a plain file of PEM certificates");
    }
  }
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
  Engine::OnFrameStart().Add(this, &CurlNetwork::Poll);
}

CurlNetwork::~CurlNetwork() {
  // Each Transfer's destructor still needs multi_, and without this the list would be destroyed
  // only after this body.
  transfers_.clear();
  curl_multi_cleanup(multi_);
  curl_global_cleanup();
}

bool CurlNetwork::HasOpenRequests() const { return !transfers_.empty(); }

void CurlNetwork::Send(const std::string& url, const std::shared_ptr<WebRequest>& request) {
  transfers_.emplace_back(*this, url, request);
}

bool CurlNetwork::IsConnected() const { return IsLoopback(options_.server) || MachineHasNetwork(); }

void CurlNetwork::Poll() {
  if (transfers_.empty()) return;
  int count = 0;
  curl_multi_perform(multi_, &count);
  while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
    if (message->msg == CURLMSG_DONE)
      Transfer::Of(message->easy_handle).Finish(message->data.result);
  }
  // The results were read first, so an answer that is complete by this frame counts even past the
  // deadline.
  for (Transfer& transfer : transfers_) transfer.GiveUpWhenLate();
  transfers_.remove_if([](const Transfer& transfer) { return transfer.IsOver(); });
}

}  // namespace lumora
