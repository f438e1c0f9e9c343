#pragma once
// Gregorian date to lunar date, from 1921-02-08 (first day of lunar 1921) to 2021-02-08, using
// the calendar tables of data/calendar_tables.h, which must be created and filled.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/clock.h"

namespace calendar {

// Refusal for a date outside the supported range.
inline constexpr std::string_view LunarRangeMessage =
    "查询农历的日期必需超过1921年2月8日且小于2021年2月8日";

// Result when a day number runs past the last lunar year of the table.
inline constexpr std::string_view LunarPastTableText = "超出！";

// True for an existing Gregorian date from 1921-02-08 to 2021-02-08, both included. A date that
// does not exist (month 13, 30 February, day 0) is refused like a date outside the range.
bool IsInLunarRange(int year, int month, int day);
bool IsInLunarRange(const LocalDateTime& moment);

// Weekday of a Gregorian date: 1 = Sunday … 7 = Saturday. The date must exist.
int WeekdayNumber(int year, int month, int day);

// Days counted from 1921-02-08 (day 1), one more per day. Month 1 to 12, year 1921 to 2021.
int LunarDayNumber(int year, int month, int day);

// Number of months of a lunar year word: 13 from 4095 up, otherwise 12.
int LunarMonthCount(std::int32_t word);

// Length in days (29 or 30) of the month held in bit `bit` of a lunar year word.
int LunarMonthLength(std::int32_t word, int bit);

struct LunarDate {
  int year = 0;       // lunar year, 1921 to 2020
  int month = 0;      // 1 to 12; a leap month carries the number of the month it follows
  bool leap = false;  // the leap month of a 13-month year
  int day = 0;        // 1 to 30
};

// The lunar date of a day number, walking the year table month by month; nothing when the day
// number lies below 1 or past the table's last day.
std::optional<LunarDate> LunarDateOfDay(int dayNumber);

// Lunar text of a Gregorian date, e.g. 农历己丑年(生肖牛)闰五月廿三星期三 for 2009-07-15; the
// empty text for a date refused by IsInLunarRange, LunarPastTableText past the table. An omitted
// argument takes its part of today's date, the clock being read once (and only then).
std::string FormatLunarDateText(std::optional<int> year, std::optional<int> month,
                                std::optional<int> day, const Clock& clock);
std::string FormatLunarDateText(int year, int month, int day);

}  // namespace calendar
