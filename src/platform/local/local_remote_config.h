#pragma once

#include <map>

#include "platform/local/mailbox.h"
#include "platform/online/remote_config.h"

namespace lumora {

// Fetches from a file that holds one JSON object. Without that, or without a network, a fetch
// fails.
class LocalRemoteConfig : public RemoteConfig {
 public:
  explicit LocalRemoteConfig(std::string path) : path_(std::move(path)) {}

  void Fetch(Callback<bool> ended) override;
  FetchStatus LastFetchStatus() const override { return status_; }
  void Activate(Callback<> done) override;

  std::optional<int64_t> GetInteger(const std::string& key) const override;
  std::optional<bool> GetBool(const std::string& key) const override;

 private:
  // As texts, so that 60 and "60" are the same value.
  using Values = std::map<std::string, std::string>;

  bool ReadFile();
  std::string_view TextOf(const std::string& key) const;

  std::string path_;
  Mailbox mailbox_;
  FetchStatus status_ = FetchStatus::Pending;
  Values fetched_;
  Values active_;
};

}  // namespace lumora
