/*
 * Serves configuration values in two steps. Fetch reads the file into one set of values, and
 * Activate copies that set to the one the getters read, so a fetch changes no answer until it is
 * activated.
 */
#include "platform/local/local_remote_config.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "platform/bounded_json.h"
#include "platform/file_system.h"
#include "platform/network/network.h"
#include "platform/service.h"

namespace lumora {

void LocalRemoteConfig::Fetch(Callback<bool> ended) {
  status_ = FetchStatus::Pending;
  mailbox_.Post([this, ended] {
    const bool fetched = Service<Network>().IsReachable() && ReadFile();
    status_ = fetched ? FetchStatus::Success : FetchStatus::Failure;
    // Told true even when the fetch failed; the outcome is in the status, set just before.
    ended(true);
  });
}

void LocalRemoteConfig::Activate(Callback<> done) {
  active_ = fetched_;
  mailbox_.Post(done);
}

std::optional<int64_t> LocalRemoteConfig::GetInteger(const std::string& key) const {
  const std::string_view text = TextOf(key);
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  // The whole text has to be a number in range: "60s", "6.5" and a number too large for 64 bits
  // give nothing.
  if (error != std::errc() || end != text.end()) return {};
  return value;
}

std::optional<bool> LocalRemoteConfig::GetBool(const std::string& key) const {
  const std::string_view text = TextOf(key);
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  return {};
}

bool LocalRemoteConfig::ReadFile() {
  Bytes content;
  try {
    content = Service<FileSystem>().Read(path_);
  } catch (const FileError&) {
    return false;
  }
  const auto values = ParseBoundedJson(AsText(content));
  if (!values.is_object()) return false;

  // Cleared only now, so a failed read keeps the values of the fetch before.
  fetched_.clear();
  for (const auto& [key, value] : values.items()) {
    if (!value.is_primitive()) continue;
    // With dump, a string would keep its quotes, and "60" would no longer read as a number.
    fetched_[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return true;
}

std::string_view LocalRemoteConfig::TextOf(const std::string& key) const {
  const auto entry = active_.find(key);
  return entry != active_.end() ? entry->second : std::string_view("");
}

}  // namespace lumora
