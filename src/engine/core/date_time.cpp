/*
 * Converts between ticks and calendar dates through a count of days from 0001-01-01, and leaves
 * the rules for months and leap years to std::chrono. ParseIso reads fixed columns and checks each
 * field before it builds a value, whereas From takes its arguments unchecked.
 */
#include "engine/core/date_time.h"

#include <fmt/core.h>

#include <chrono>

namespace lumora {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;

chrono::year_month_day Civil(DateTime time) { return kFirstDay + chrono::days(time.DayNumber()); }

// The decimal number of exactly `digits` digits at `at`, or -1.
int Field(std::string_view text, size_t at, size_t digits) {
  if (text.size() < at + digits) return -1;
  int value = 0;
  for (const char c : text.substr(at, digits)) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second) {
  const chrono::sys_days date = chrono::year(year) / month / day;
  return {(date - kFirstDay).count() * kTicksPerDay +
          ((hour * 60 + minute) * 60 + second) * kTicksPerSecond};
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
  const int year = Field(text, 0, 4), month = Field(text, 5, 2), day = Field(text, 8, 2);
  // A day of at least 1 proves that the text has 10 characters, so the reads of text[4] and
  // text[7] after it stay in range.
  if (year < 1 || month < 1 || day < 1 || text[4] != '-' || text[7] != '-') return {};
  // Refuses days that the month lacks, such as 2026-02-30.
  if (!(chrono::year(year) / month / day).ok()) return {};
  if (text.size() == 10) return From(year, month, day);

  const int hour = Field(text, 11, 2), minute = Field(text, 14, 2), second = Field(text, 17, 2);
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return {};
  // Likewise, the seconds were found, so there are at least 19 characters here.
  if ((text[10] != 'T' && text[10] != ' ') || text[13] != ':' || text[16] != ':') return {};
  return From(year, month, day, hour, minute, second);
}

int DateTime::Year() const { return int(Civil(*this).year()); }
int DateTime::Month() const { return int(unsigned(Civil(*this).month())); }
int DateTime::Day() const { return int(unsigned(Civil(*this).day())); }

std::string DateTime::ToIsoDate() const {
  return fmt::format("{:04}-{:02}-{:02}", Year(), Month(), Day());
}

std::string DateTime::ToIso() const {
  // Seconds since midnight: 45296 gives 45296 / 3600 = 12, 754 % 60 = 34 and 45296 % 60 = 56, so
  // 12:34:56.
  const int64_t seconds = ticks % kTicksPerDay / kTicksPerSecond;
  return fmt::format("{}T{:02}:{:02}:{:02}", ToIsoDate(), seconds / 3600, seconds / 60 % 60,
                     seconds % 60);
}

}  // namespace lumora
