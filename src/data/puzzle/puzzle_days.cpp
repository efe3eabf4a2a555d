/*
 * Turns a shifted UTC clock into day identities and picture indexes, and keeps the last three
 * days' stars in preferences, one slot for each age. RollRecordsForward reads the three slots,
 * moves them by the days passed since the first slot's date, and writes them back. A record's text
 * must stay readable by Parse, because the date in it is what tells how far to move.
 */
#include "data/puzzle/puzzle_days.h"

#include "app/services/debug_logger.h"
#include "data/puzzle/level_progress_control.h"
#include "data/records/picture_enums.h"
#include "engine/core/clock.h"
#include "engine/core/numbers.h"

namespace lumora::PuzzleDays {
namespace {

// Fixed, with no daylight saving, so a day is 24 hours all year.
constexpr double kZoneOffsetSeconds = -8 * 3600;

// By age in days. Each holds an identity, "-" and the stars.
constexpr Pref<std::string> kRecords[kCount] = {"dailytodaydata", "dailyyesterdaydata",
                                                "dailyereyesterdaydata"};
constexpr const char* kDayNames[kCount] = {"today", "yesterday", "ereyesterday"};

struct Record {
  DateTime day;
  int stars = kNotPlayed;
};

// The 1 makes 1 January day 1 instead of 0: 5 March 2026 is 63 days later and gives "064-2026".
std::string IdentityOf(DateTime day) {
  const int day_of_year = day.DayNumber() - DateTime::From(day.Year(), 1, 1).DayNumber() + 1;
  return fmt::format("{:03}-{}", day_of_year, day.Year());
}

// Splits at the first and last dash: "064-2026-3" is day 64 of 2026 with 3 stars. With one dash or
// none the two positions are equal, and the text is refused.
std::optional<Record> Parse(std::string_view text) {
  const size_t first = text.find('-'), last = text.rfind('-');
  if (first == last) return std::nullopt;
  // An unreadable day or year becomes 0, which the range check below refuses. Stars have no such
  // spare value, so they stay optional.
  const int day = ParseInteger(text.substr(0, first)).value_or(0);
  const int year = ParseInteger(text.substr(first + 1, last - first - 1)).value_or(0);
  const auto stars = ParseInteger(text.substr(last + 1));
  if (day < 1 || day > 366 || year < 1 || year > 9999 || !stars) return std::nullopt;
  return Record{DateTime::From(year, 1, 1).AddDays(day - 1), *stars};
}

void ResetPersonalBest() {
  LevelProgressControl::control()->dailyTodayPersonalBest = LevelProgressControl::kNoPersonalBest;
}

// One that is absent or malformed is that of its own day, not played.
Record ReadRecord(int age, DateTime today) {
  if (const auto record = Parse(kRecords[age].Get())) return *record;
  DebugLogger::Log(fmt::format("{} PPref = nodata", kDayNames[age]));
  if (age == 0) ResetPersonalBest();
  return {today.AddDays(-age)};
}

}  // namespace

DateTime Now() { return WallClock::Utc().AddSeconds(kZoneOffsetSeconds); }

std::string GetDailyIdentity(int todayOffset) {
  const DateTime day = Now().AddDays(todayOffset);
  const std::string identity = IdentityOf(day);
  Log::Info("{}", day.ToIsoDate());
  Log::Info("Today's identity string: DayOfYear : Year -> {}", identity);
  return identity;
}

std::string GetDailyDateDayString(int todayOffset) {
  return fmt::format("{:02}", Now().AddDays(todayOffset).Day());
}

std::string GetDailyDateString(int todayOffset) {
  // The enum counts months from 0: March is 3 - 1 = 2, and its name is cut to "Mar".
  const auto month = DailySource(Now().AddDays(todayOffset).Month() - 1);
  return ToString(month).substr(0, 3) + " " + GetDailyDateDayString(todayOffset);
}

int GetIdentifyIndex(const std::string& str, int maxSize) {
  uint32_t hash = 2166136261u;  // FNV-1a
  // The cast keeps the hash the same whether char is signed or not, and the unsigned product wraps
  // by design.
  for (const char letter : str) hash = (hash ^ uint8_t(letter)) * 16777619u;
  // The sum is made in 64 bits, so it neither overflows nor turns negative. The result depends on
  // maxSize, so a catalogue of another size can give the same day another picture.
  return int((int64_t{maxSize} + 200 + hash) % maxSize);
}

bool DailyDataExists(const std::string& identify) {
  return PrefsWrapper::Get<bool>("Daily-" + identify);
}

void MarkFetched(const std::string& identify) { PrefsWrapper::Set("Daily-" + identify, true); }

std::array<int, kCount> RollRecordsForward() {
  const DateTime today = Now();
  std::array<Record, kCount> stored;
  // Everything is read before the first write, since the loop below fills each slot from a younger
  // one.
  for (int age = 0; age < kCount; ++age) stored[age] = ReadRecord(age, today);

  const int days_passed = today.DayNumber() - stored[0].day.DayNumber();
  Log::Info("CalcDailyDateDiff {} {}", IdentityOf(today), IdentityOf(stored[0].day));
  DebugLogger::Log(days_passed >= 0 && days_passed < kCount
                       ? fmt::format("daysDiff == {}", days_passed)
                       : "daysDiff > 2");
  if (days_passed != 0) {
    ResetPersonalBest();
    LevelProgressControl::DailyPersonalBest = LevelProgressControl::kNoPersonalBest;
  }

  std::array<int, kCount> stars;
  for (int age = 0; age < kCount; ++age) {
    // One day later, yesterday takes the old today, the oldest slot takes the old yesterday, and
    // today starts as not played. After three days or more, or when the clock has gone back,
    // nothing is kept.
    const bool is_kept = days_passed >= 0 && days_passed <= age;
    const Record record = is_kept ? stored[age - days_passed] : Record{today.AddDays(-age)};
    // Written even when no day has passed, so an absent or malformed record is replaced by a
    // readable one.
    kRecords[age] = fmt::format("{}-{}", IdentityOf(record.day), record.stars);
    stars[age] = record.stars;
  }
  return stars;
}

}  // namespace lumora::PuzzleDays
