#pragma once

#include <array>
#include <string>

#include "engine/core/date_time.h"

// The days of the daily puzzle. They turn at midnight in UTC-8, at the same moment for everyone.
// An offset counts from today: -1 is yesterday.
namespace lumora::PuzzleDays {

// Today, yesterday and the day before.
inline constexpr int kCount = 3;
// In place of a day's stars.
inline constexpr int kNotPlayed = 99;

DateTime Now();

// The day of the year and the year: "074-2026".
std::string GetDailyIdentity(int todayOffset);
// "05", and "Mar 05".
std::string GetDailyDateDayString(int todayOffset);
std::string GetDailyDateString(int todayOffset);

// Which of a catalogue's `maxSize` pictures, at least one, is that day's. The same on every run.
int GetIdentifyIndex(const std::string& str, int maxSize);

// Whether that day's picture has been fetched.
bool DailyDataExists(const std::string& identify);
void MarkFetched(const std::string& identify);

// Brings the stored records of the three days up to today, and gives their stars, today's first.
// A new day also resets the personal best.
std::array<int, kCount> RollRecordsForward();

}  // namespace lumora::PuzzleDays
