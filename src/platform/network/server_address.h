#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumora {

// HOST[:PORT] of a server, where HOST is a host name (which may end in its final dot), an IPv4
// address or an IPv6 address in brackets, and PORT runs from 1 to 65535. Nothing else is one: no
// scheme, user, path, query or control character.
struct ServerAddress {
  // Nothing for text that is not such an address.
  static std::optional<ServerAddress> Parse(std::string_view text);

  // Whether it can only be this machine.
  bool IsLoopback() const;

  // An IPv6 address without its brackets.
  std::string host;
  bool is_ipv6 = false;
  // 0 when none was given.
  int port = 0;
};

bool HasControlCharacter(std::string_view text);

}  // namespace lumora
