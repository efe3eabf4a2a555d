#pragma once

#include <optional>
#include <string>

// What the screens fill in for the analytics events. A field left unset is not sent.
namespace lumora {

struct GameLogEvent {
  std::optional<std::string> mode;
  std::optional<std::string> cate;
  std::optional<std::string> picture;
  std::optional<std::string> booster_fill;
  std::optional<std::string> booster_magic;
  std::optional<std::string> booster_autoPaint;
  std::optional<std::string> booster_findNumber;
  std::optional<std::string> progress;
};

struct Ads_Inter {
  std::optional<std::string> type;
};

struct Ads_Reward {
  std::optional<std::string> type;
};

}  // namespace lumora
