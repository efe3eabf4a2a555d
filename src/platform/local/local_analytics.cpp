/*
 * Writes analytics events to a file as lines of JSON and trims that file as it grows. LogEvent
 * builds the line and Append writes it, calling KeepWholeLines first when the size is unknown or
 * the limit would be passed. Ad revenue is handed to the Analytics service as one more event.
 */
#include "platform/local/local_analytics.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "platform/file_system.h"
#include "platform/service.h"

namespace lumora {

void LocalAnalytics::LogEvent(const std::string& name,
                              const std::vector<AnalyticsParameter>& parameters) {
  using Json = nlohmann::ordered_json;
  Json event = {{"event", name}, {"params", Json::object()}};
  for (const AnalyticsParameter& parameter : parameters) {
    std::visit([&](const auto& value) { event["params"][parameter.name] = value; },
               parameter.value);
  }
  try {
    // Bytes that are not UTF-8 are replaced; by default dump would throw an exception that the
    // catch below does not take.
    Append(event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n');
  } catch (const FileError& error) {
    // Part of the line may have been written, so the next event looks at the file again.
    size_.reset();
    Log::Warning("An analytics event was lost: {}", error.what());
  }
}

void LocalAnalytics::Append(const std::string& line) {
  if (!size_) KeepWholeLines(kMaxBytes);
  if (*size_ + line.size() > kMaxBytes) KeepWholeLines(kMaxBytes / 2);
  Service<FileSystem>().Append(path_, AsBytes(line));
  *size_ += line.size();
}

// Keeps the newest ones. A last line that a crash cut short would spoil the next.
void LocalAnalytics::KeepWholeLines(size_t max_bytes) {
  FileSystem& files = Service<FileSystem>();
  const Bytes content = files.Exists(path_) ? files.Read(path_) : Bytes();
  std::string_view kept = AsText(content);
  kept = kept.substr(0, kept.rfind('\n') + 1);
  // Cuts at a line's end: of "aa\nbb\ncc\n", 9 bytes, a limit of 4 searches from 5, finds an end
  // there and keeps "cc\n".
  if (kept.size() > max_bytes) kept.remove_prefix(kept.find('\n', kept.size() - max_bytes) + 1);
  if (kept.size() != content.size()) files.Write(path_, AsBytes(kept));
  size_ = kept.size();
}

void LocalAttribution::TrackAdRevenue(const AdRevenue& revenue) {
  std::vector<AnalyticsParameter> parameters = {
      {"source", revenue.source}, {"amount", revenue.amount}, {"currency", revenue.currency}};
  if (revenue.network) parameters.push_back({"network", *revenue.network});
  if (revenue.unit) parameters.push_back({"unit", *revenue.unit});
  if (revenue.placement) parameters.push_back({"placement", *revenue.placement});
  Service<Analytics>().LogEvent("ad_revenue", parameters);
}

}  // namespace lumora
