#pragma once

#include "platform/online/analytics.h"

namespace lumora {

// Appends each event to a file as one line of JSON. Nothing leaves the machine.
class LocalAnalytics : public Analytics {
 public:
  // A file that would outgrow this loses its older half.
  static constexpr size_t kMaxBytes = 512 * 1024;

  explicit LocalAnalytics(std::string path) : path_(std::move(path)) {}

  void LogEvent(const std::string& name,
                const std::vector<AnalyticsParameter>& parameters) override;

 private:
  void Append(const std::string& line);
  void KeepWholeLines(size_t max_bytes);

  std::string path_;
  // Unknown until the file was looked at, and again after a failure.
  std::optional<size_t> size_;
};

// Notes revenue among the analytics events, as "ad_revenue".
class LocalAttribution : public Attribution {
 public:
  // There is nobody to sign in with.
  void Start(const std::string&) override {}
  void TrackAdRevenue(const AdRevenue& revenue) override;
};

}  // namespace lumora
