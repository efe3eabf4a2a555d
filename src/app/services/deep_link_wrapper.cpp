/*
 * Takes a link apart by hand: it drops the fragment, checks scheme and host, then splits the query
 * at each '&' into a map. Percent escapes are not decoded.
 */
#include "app/services/deep_link_wrapper.h"

#include <algorithm>
#include <sstream>

#include "engine/core/log.h"

namespace lumora::DeepLinkWrapper {
namespace {

std::string_view Before(std::string_view text, const char* stops) {
  return text.substr(0, text.find_first_of(stops));
}

bool IsScheme(std::string_view text) {
  return !text.empty() && std::isalpha(uint8_t(text[0])) && std::ranges::all_of(text, [](char c) {
    return std::isalnum(uint8_t(c)) || c == '+' || c == '-' || c == '.';
  });
}

}  // namespace

std::optional<std::map<std::string, std::string>> Parse(const std::string& par) {
  Log::Info("{}", par);
  const std::string_view link = Before(par, "#");
  const size_t scheme_end = link.find("://");
  if (scheme_end == link.npos || !IsScheme(link.substr(0, scheme_end))) return {};
  const std::string_view authority = Before(link.substr(scheme_end + 3), "/?");
  // Drops user info and port, so "user@main:80" counts as "main". Without an '@', npos + 1 wraps
  // to 0 and the whole authority is kept.
  if (Before(authority.substr(authority.rfind('@') + 1), ":") != "main") return {};

  // Entered first, because emplace never replaces: a "host" in the query is ignored, and a
  // repeated key keeps its first value.
  std::map<std::string, std::string> values{{"host", "main"}};
  // Without a '?' Before returns the whole link, which leaves an empty query.
  std::string query(link.substr(Before(link, "?").size()));
  std::erase(query, '?');
  std::istringstream pairs(query);
  for (std::string pair; std::getline(pairs, pair, '&');) {
    const size_t equals = pair.find('=');
    if (equals == pair.npos) continue;
    // The value stops at a second '=', so "a=b=c" stores "b" under "a".
    values.emplace(pair.substr(0, equals), Before(std::string_view(pair).substr(equals + 1), "="));
  }
  return values;
}

}  // namespace lumora::DeepLinkWrapper
