#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumora {

// A date and a time of day, without a zone. The default is the minimum, 0001-01-01 at midnight.
struct DateTime {
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

  // `month` and `day` count from 1.
  static DateTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  // Reads "2026-03-15", "2026-03-15T12:00:00" or the same with a blank for the T. What follows the
  // seconds is ignored. A date that does not exist gives nothing.
  static std::optional<DateTime> ParseIso(std::string_view text);

  int Year() const;
  int Month() const;
  int Day() const;
  // Whole days since the minimum.
  int DayNumber() const { return int(ticks / kTicksPerDay); }
  // Midnight of the same day.
  DateTime Date() const { return {ticks - ticks % kTicksPerDay}; }

  DateTime AddDays(int days) const { return {ticks + days * kTicksPerDay}; }
  DateTime AddSeconds(double seconds) const { return {ticks + int64_t(seconds * kTicksPerSecond)}; }
  double SecondsSince(DateTime earlier) const {
    return double(ticks - earlier.ticks) / kTicksPerSecond;
  }

  std::string ToIsoDate() const;  // "2026-03-15"
  std::string ToIso() const;      // "2026-03-15T12:00:00"

  friend auto operator<=>(const DateTime&, const DateTime&) = default;

  int64_t ticks = 0;
};

}  // namespace lumora
