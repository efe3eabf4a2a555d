/*
 * Runs ServerAddress::Parse over a table of texts and compares each result with the host, port and
 * loopback answer that its row expects. A row whose expected value is empty holds a text that must
 * be refused. Port 0 stands for a text that names no port, which is unambiguous because a port
 * written as 0 is refused.
 */
#include "platform/network/server_address.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

TEST(ServerAddressTest, TakesANameOrAnAddressWithAPortAndKnowsThisMachine) {
  struct Case {
    std::string text;
    std::optional<std::pair<std::string, int>> parsed;
    // Read for accepted texts alone, so refused rows leave it out.
    bool loopback = false;
  };
  const Case cases[] = {
      {"pictures.example.org", {{"pictures.example.org", 0}}},
      {"xn--bcher-kva.example:8443", {{"xn--bcher-kva.example", 8443}}},
      {"localhost:1", {{"localhost", 1}}, true},
      {"LocalHost", {{"LocalHost", 0}}, true},
      {"127.0.0.1:65535", {{"127.0.0.1", 65535}}, true},
      {"127.200.3.4", {{"127.200.3.4", 0}}, true},
      {"10.0.0.1", {{"10.0.0.1", 0}}},
      {"[::1]:443", {{"::1", 443}}, true},
      {"[2001:db8::1]", {{"2001:db8::1", 0}}},
      {"localhost.evil.example", {{"localhost.evil.example", 0}}},
      {"localhost.:1", {{"localhost.", 1}}, true},
      {"pictures.example.org.", {{"pictures.example.org.", 0}}},
      {".", std::nullopt},
      {"localhost..", std::nullopt},
      {"127.0.0.1.", std::nullopt},
      {std::string("127.0.0.1\0.example", 18), std::nullopt},
      {std::string("[::1\0]", 6), std::nullopt},
      {"pictures.example\x7F", std::nullopt},
      {"127.0.0.1.example", {{"127.0.0.1.example", 0}}},
      {"127.0.0.1:1@elsewhere", std::nullopt},
      {"[::1]@elsewhere", std::nullopt},
      {"localhost:1#", std::nullopt},
      {"127.0.0.1:00000", std::nullopt},
      {"127.0.0.1:000001", std::nullopt},
      {"", std::nullopt},
      {"https://pictures.example/", std::nullopt},
      {"host#", std::nullopt},
      {"x@127.0.0.1:1", std::nullopt},
      {"127.0.0.1:1?x", std::nullopt},
      {"pictures.example:0", std::nullopt},
      {"pictures.example:65536", std::nullopt},
      {"host:", std::nullopt},
      {":443", std::nullopt},
      {"host:44x", std::nullopt},
      {"host:+44", std::nullopt},
      {"-host", std::nullopt},
      {"a..b", std::nullopt},
      {"127.1", std::nullopt},
      {"256.0.0.1", std::nullopt},
      {"::1", std::nullopt},
      {"[::1", std::nullopt},
      {"[::1]x", std::nullopt},
      {"[fe80::1%eth0]", std::nullopt},
      {"[host]", std::nullopt},
      {"bücher.example", std::nullopt},
      {"a b", std::nullopt},
      {"host\n", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<ServerAddress> address = ServerAddress::Parse(c.text);
    // Stops the test on a mismatch, since the lines below read both optionals.
    ASSERT_EQ(address.has_value(), c.parsed.has_value());
    if (!address) continue;
    // The host keeps its case and its closing dot but loses its brackets: "[::1]:443" gives "::1"
    // and 443.
    EXPECT_EQ(address->host, c.parsed->first);
    EXPECT_EQ(address->port, c.parsed->second);
    EXPECT_EQ(address->IsLoopback(), c.loopback);
  }
}

}  // namespace
}  // namespace lumora
