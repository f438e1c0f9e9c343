#include "calendar/lunar_calendar.h"

#include <chrono>
#include <cmath>

#include "core/number.h"
#include "data/calendar_tables.h"

namespace calendar {

namespace {

constexpr int kFirstYear = 1921;  // lunar 1921 begins on 1921-02-08
constexpr int kLastYear = 2021;   // the last supported day is 2021-02-08
constexpr int kEdgeMonth = 2;
constexpr int kFirstDay = 8;
constexpr int kLastDay = 8;

// 0xFFF: from here on a word describes a 13-month year.
constexpr std::int32_t kThirteenMonthThreshold = 4095;
// The leap field starts at bit 16.
constexpr double kLeapFieldUnit = 65536.0;

std::chrono::year_month_day GregorianDate(int year, int month, int day) {
  return std::chrono::year_month_day{std::chrono::year{year},
                                     std::chrono::month{static_cast<unsigned>(month)},
                                     std::chrono::day{static_cast<unsigned>(day)}};
}

}  // namespace

bool IsInLunarRange(int year, int month, int day) {
  if (year < kFirstYear || year > kLastYear) return false;
  if (year == kFirstYear && month < kEdgeMonth) return false;
  if (year == kLastYear && month > kEdgeMonth) return false;
  if (year == kFirstYear && month == kEdgeMonth && day < kFirstDay) return false;
  if (year == kLastYear && month == kEdgeMonth && day > kLastDay) return false;
  // A month or day beyond the calendar would index past the month table or count a day that
  // never was; such a date gets the refusal too.
  if (month < 1 || month > 12 || day < 1 || day > 31) return false;
  return GregorianDate(year, month, day).ok();
}

bool IsInLunarRange(const LocalDateTime& moment) {
  return IsInLunarRange(moment.year, moment.month, moment.day);
}

int WeekdayNumber(int year, int month, int day) {
  const std::chrono::weekday weekday{std::chrono::sys_days{GregorianDate(year, month, day)}};
  return static_cast<int>(weekday.c_encoding()) + 1;  // c_encoding: 0 = Sunday
}

int LunarDayNumber(int year, int month, int day) {
  const data::CalendarTables& tables = data::Calendar();
  const int years = year - kFirstYear;
  // 38 = the days from 1 January 1921 to 8 February 1921, plus one so that 8 February is day 1.
  int dayNumber =
      years * 365 + core::IntegerPart(years / 4.0) + day + tables.DaysBeforeMonth[month - 1] - 38;
  // Every year divisible by 4 in 1921 to 2021 is a leap year (2000 included).
  if (core::IsEqual(std::fmod(static_cast<double>(year), 4.0), 0.0) && month > 2) ++dayNumber;
  return dayNumber;
}

int LunarMonthCount(std::int32_t word) {
  return word < kThirteenMonthThreshold ? 12 : 13;
}

int LunarMonthLength(std::int32_t word, int bit) {
  for (int i = 0; i < bit; ++i)
    word /= 2;
  return 29 + word % 2;
}

std::optional<LunarDate> LunarDateOfDay(int dayNumber) {
  if (dayNumber < 1) return std::nullopt;
  const std::vector<std::int32_t>& years = data::Calendar().LunarYearTable;
  // Whole numbers, compared with the tolerance used for every comparison of reals.
  double remaining = dayNumber;
  for (std::size_t i = 0; i < years.size(); ++i) {
    const std::int32_t word = years[i];
    const int highestBit = LunarMonthCount(word) - 1;
    for (int bit = highestBit; bit >= 0; --bit) {
      const int length = LunarMonthLength(word, bit);
      if (core::IsGreater(remaining, length)) {
        remaining -= length;
        continue;
      }
      LunarDate date;
      date.year = kFirstYear + static_cast<int>(i);
      date.day = static_cast<int>(remaining);
      const int position = highestBit - bit + 1;  // 1 to 12, or 1 to 13
      date.month = position;
      if (highestBit == 12) {
        // The leap month follows month `leapAfter` and repeats its name.
        const int leapAfter = core::IntegerPart(word / kLeapFieldUnit);
        if (position == leapAfter + 1) {
          date.month = leapAfter;
          date.leap = true;
        } else if (position > leapAfter + 1) {
          date.month = position - 1;
        }
      }
      return date;
    }
  }
  return std::nullopt;
}

std::string FormatLunarDateText(std::optional<int> year, std::optional<int> month,
                                std::optional<int> day, const Clock& clock) {
  if (!year || !month || !day) {
    const LocalDateTime today = clock();
    if (!year) year = today.year;
    if (!month) month = today.month;
    if (!day) day = today.day;
  }
  if (!IsInLunarRange(*year, *month, *day)) return std::string();

  const data::CalendarTables& tables = data::Calendar();
  const std::string& weekday = tables.WeekdayNames[WeekdayNumber(*year, *month, *day)];
  const std::optional<LunarDate> lunar = LunarDateOfDay(LunarDayNumber(*year, *month, *day));
  if (!lunar) return std::string(LunarPastTableText);

  // The sexagenary cycle counts from 甲子, which lunar year 4 was.
  const int cycle = (lunar->year - 4) % 60;
  std::string text = "农历";
  text += tables.HeavenlyStems[cycle % 10];
  text += tables.EarthlyBranches[cycle % 12];
  text += "年(生肖";
  text += tables.ZodiacAnimals[cycle % 12];
  text += ")";
  if (lunar->leap) text += "闰";
  text += tables.LunarMonthNames[lunar->month];
  text += "月";
  text += tables.LunarDayNames[lunar->day];
  text += weekday;
  return text;
}

std::string FormatLunarDateText(int year, int month, int day) {
  return FormatLunarDateText(year, month, day, Clock());
}

}  // namespace calendar
