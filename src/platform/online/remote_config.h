#pragma once

#include <optional>
#include <string>

#include "engine/core/enum_names.h"
#include "engine/core/event.h"

namespace lumora {

enum class FetchStatus { Success, Failure, Pending };

inline EnumNames NamesOf(FetchStatus) {
  static constexpr std::string_view kNames[] = {"Success", "Failure", "Pending"};
  return {"FetchStatus", kNames};
}

// Values that can be changed after the game has shipped. Answers come on later frames.
class RemoteConfig {
 public:
  virtual ~RemoteConfig() = default;

  // Always asks the service, never a cache. `ended` hears whether the fetch ran to its end.
  virtual void Fetch(Callback<bool> ended) = 0;
  virtual FetchStatus LastFetchStatus() const = 0;
  // Makes the fetched values the ones that are read.
  virtual void Activate(Callback<> done) = 0;

  // None for a key that is absent or holds something else.
  virtual std::optional<int64_t> GetInteger(const std::string& key) const = 0;
  virtual std::optional<bool> GetBool(const std::string& key) const = 0;
};

}  // namespace lumora
