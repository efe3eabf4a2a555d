/*
 * Parses and checks the text of a server's address. Parse splits it into host and port, and
 * accepts it only if both are valid and nothing is left over. IsLoopback then judges the stored
 * host by its form, without looking any name up.
 */
#include "platform/network/server_address.h"

#include <arpa/inet.h>

#include <strings.h>
#include <algorithm>
#include <charconv>
#include <cstdint>

namespace lumora {
namespace {

constexpr size_t kLongestName = 253;
constexpr size_t kLongestLabel = 63;
constexpr int kLastPort = 65535;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsLabel(std::string_view label) {
  const auto fits = [](char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
  };
  return !label.empty() && label.size() <= kLongestLabel && std::ranges::all_of(label, fits) &&
         label.front() != '-' && label.back() != '-';
}

// A name without the final dot that it may end in.
std::string_view WithoutFinalDot(std::string_view name) {
  if (name.size() > 1 && name.ends_with('.')) name.remove_suffix(1);
  return name;
}

// A name of labels, or a dotted IPv4 address: a name's last label is never a number, so that
// "127.1" cannot pass for a name while it reaches this machine.
bool IsNameOrIpv4(const std::string& host) {
  in_addr ipv4;
  if (inet_pton(AF_INET, host.c_str(), &ipv4) == 1) return true;
  std::string_view rest = WithoutFinalDot(host);
  if (rest.size() > kLongestName) return false;
  std::string_view label;
  // Checks label by label and leaves the last one in `label` for the test below. Two dots in a row
  // make an empty label, which IsLabel refuses.
  for (;;) {
    const size_t dot = rest.find('.');
    label = rest.substr(0, dot);
    if (!IsLabel(label)) return false;
    if (dot == std::string_view::npos) break;
    rest.remove_prefix(dot + 1);
  }
  return !std::ranges::all_of(label, IsDigit);
}

std::optional<int> PortOf(std::string_view digits) {
  int port = 0;
  // Five digits at most fit an int, so from_chars cannot overflow: "99999" is read and then
  // refused by the range, and "00080" gives 80.
  if (digits.empty() || digits.size() > 5 || !std::ranges::all_of(digits, IsDigit)) {
    return std::nullopt;
  }
  std::from_chars(digits.data(), digits.data() + digits.size(), port);
  if (port < 1 || port > kLastPort) return std::nullopt;
  return port;
}

}  // namespace

bool HasControlCharacter(std::string_view text) {
  // Where char is signed, bytes from 0x80 up are negative and would count as control characters
  // without the cast.
  return std::ranges::any_of(text, [](char c) { return uint8_t(c) < ' ' || c == '\x7F'; });
}

std::optional<ServerAddress> ServerAddress::Parse(std::string_view text) {
  // A NUL would hide what follows it from whatever reads the host as C text.
  if (HasControlCharacter(text)) return std::nullopt;
  ServerAddress address;
  std::string_view rest;
  if (text.starts_with('[')) {
    const size_t end = text.find(']');
    if (end == std::string_view::npos) return std::nullopt;
    address.host = text.substr(1, end - 1);
    address.is_ipv6 = true;
    in6_addr ipv6;
    if (inet_pton(AF_INET6, address.host.c_str(), &ipv6) != 1) return std::nullopt;
    rest = text.substr(end + 1);
  } else {
    const size_t colon = text.find(':');
    address.host = text.substr(0, colon);
    if (!IsNameOrIpv4(address.host)) return std::nullopt;
    // Without a colon the rest is empty and the port stays 0. "host:" leaves ":", whose empty port
    // is refused.
    rest = text.substr(std::min(colon, text.size()));
  }
  if (!rest.empty()) {
    if (!rest.starts_with(':')) return std::nullopt;
    const std::optional<int> port = PortOf(rest.substr(1));
    if (!port) return std::nullopt;
    address.port = *port;
  }
  return address;
}

bool ServerAddress::IsLoopback() const {
  if (is_ipv6) {
    in6_addr ipv6;
    // The result goes unchecked, so the host must be one that Parse accepted.
    inet_pton(AF_INET6, host.c_str(), &ipv6);
    return IN6_IS_ADDR_LOOPBACK(&ipv6);
  }
  in_addr ipv4;
  if (inet_pton(AF_INET, host.c_str(), &ipv4) == 1) {
    return ntohl(ipv4.s_addr) >> 24 == IN_LOOPBACKNET;
  }
  return strcasecmp(std::string(WithoutFinalDot(host)).c_str(), "localhost") == 0;
}

}  // namespace lumora
