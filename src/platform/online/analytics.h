#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace lumora {

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, double> value;
};

// Takes events with or without a network; queuing and delivery are its own business.
class Analytics {
 public:
  virtual ~Analytics() = default;

  virtual void LogEvent(const std::string& name,
                        const std::vector<AnalyticsParameter>& parameters) = 0;
};

struct AdRevenue {
  std::string source;
  double amount = 0;
  std::string currency;
  std::optional<std::string> network;
  std::optional<std::string> unit;
  std::optional<std::string> placement;
};

// Credits ad revenue to the campaign that brought the player.
class Attribution {
 public:
  virtual ~Attribution() = default;

  virtual void Start(const std::string& app_token) = 0;
  virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace lumora
