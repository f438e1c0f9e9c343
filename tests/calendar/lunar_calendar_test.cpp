#include "calendar/lunar_calendar.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "data/calendar_tables.h"

namespace {

using calendar::FormatLunarDateText;
using calendar::LocalDateTime;
using calendar::LunarDate;

struct LunarRow {
  const char* name;
  int year;
  int month;
  int day;
  const char* expected;  // empty: the date is refused
};

class LunarDateTextTest : public ::testing::TestWithParam<LunarRow> {};

TEST_P(LunarDateTextTest, GivesTextOrRefuses) {
  const LunarRow& row = GetParam();
  EXPECT_EQ(FormatLunarDateText(row.year, row.month, row.day), row.expected);
  EXPECT_EQ(calendar::IsInLunarRange(row.year, row.month, row.day),
            std::string(row.expected).size() > 0);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, LunarDateTextTest,
    ::testing::Values(
        // Worked dates.
        LunarRow{"FirstDay_1921_02_08", 1921, 2, 8, "农历辛酉年(生肖鸡)正月初一星期二"},
        LunarRow{"SecondMonth_1921_03_10", 1921, 3, 10, "农历辛酉年(生肖鸡)二月初一星期四"},
        LunarRow{"NewYear_1984_02_02", 1984, 2, 2, "农历甲子年(生肖鼠)正月初一星期四"},
        LunarRow{"Gregorian2000_01_01", 2000, 1, 1, "农历己卯年(生肖兔)十一月廿五星期六"},
        LunarRow{"LeapDay_2000_02_29", 2000, 2, 29, "农历庚辰年(生肖龙)正月廿五星期二"},
        LunarRow{"Last29DayMonth_2001_01_23", 2001, 1, 23, "农历庚辰年(生肖龙)腊月廿九星期二"},
        LunarRow{"NewYear_2001_01_24", 2001, 1, 24, "农历辛巳年(生肖蛇)正月初一星期三"},
        LunarRow{"Last30DayMonth_2009_06_22", 2009, 6, 22, "农历己丑年(生肖牛)五月三十星期一"},
        LunarRow{"LeapMonthStart_2009_06_23", 2009, 6, 23, "农历己丑年(生肖牛)闰五月初一星期二"},
        LunarRow{"LeapMonth_2009_07_15", 2009, 7, 15, "农历己丑年(生肖牛)闰五月廿三星期三"},
        LunarRow{"AfterLeapMonth_2009_07_22", 2009, 7, 22, "农历己丑年(生肖牛)六月初一星期三"},
        LunarRow{"LeapMonthStart_2020_05_23", 2020, 5, 23, "农历庚子年(生肖鼠)闰四月初一星期六"},
        LunarRow{"AfterLeapMonth_2020_06_21", 2020, 6, 21, "农历庚子年(生肖鼠)五月初一星期日"},
        LunarRow{"LastDay_2021_02_08", 2021, 2, 8, "农历庚子年(生肖鼠)腊月廿七星期一"},
        // The day after 29 February 2000, and the last day of the 29-day leap month of 2009.
        LunarRow{"AfterLeapDay_2000_03_01", 2000, 3, 1, "农历庚辰年(生肖龙)正月廿六星期三"},
        LunarRow{"LeapMonthEnd_2009_07_21", 2009, 7, 21, "农历己丑年(生肖牛)闰五月廿九星期二"},
        // Edges of the range.
        LunarRow{"DayBeforeFirst_1921_02_07", 1921, 2, 7, ""},
        LunarRow{"January1921", 1921, 1, 31, ""}, LunarRow{"Year1920", 1920, 12, 31, ""},
        LunarRow{"DayAfterLast_2021_02_09", 2021, 2, 9, ""}, LunarRow{"March2021", 2021, 3, 1, ""},
        LunarRow{"Year2022", 2022, 3, 1, ""},
        // Dates that do not exist are refused as well.
        LunarRow{"Feb29CommonYear", 2009, 2, 29, ""}, LunarRow{"Feb30LeapYear", 2000, 2, 30, ""},
        LunarRow{"April31", 2009, 4, 31, ""}, LunarRow{"Month0", 2009, 0, 10, ""},
        LunarRow{"Month13", 2009, 13, 1, ""}, LunarRow{"Day0", 2009, 7, 0, ""},
        LunarRow{"Day32", 2009, 7, 32, ""}, LunarRow{"NegativeDay", 1921, 3, -5, ""}),
    [](const ::testing::TestParamInfo<LunarRow>& test) { return test.param.name; });

// A clock set to one moment that counts how often it is read.
struct CountingClock {
  LocalDateTime now;
  int readings = 0;
  calendar::Clock AsClock() {
    return [this] {
      ++readings;
      return now;
    };
  }
};

TEST(LunarDateTextClockTest, OmittedPartsComeFromOneReading) {
  CountingClock clock{{2009, 7, 15, 14, 5, 9}};
  EXPECT_EQ(FormatLunarDateText(std::nullopt, std::nullopt, std::nullopt, clock.AsClock()),
            "农历己丑年(生肖牛)闰五月廿三星期三");
  EXPECT_EQ(clock.readings, 1);

  // Year and day given, the month taken from the clock.
  clock.now = {2009, 1, 15, 8, 3, 7};
  clock.readings = 0;
  EXPECT_EQ(FormatLunarDateText(2001, std::nullopt, 24, clock.AsClock()),
            "农历辛巳年(生肖蛇)正月初一星期三");
  EXPECT_EQ(clock.readings, 1);

  // Nothing omitted: the clock is not read.
  clock.readings = 0;
  EXPECT_EQ(FormatLunarDateText(1984, 2, 2, clock.AsClock()), "农历甲子年(生肖鼠)正月初一星期四");
  EXPECT_EQ(clock.readings, 0);

  clock.now = {2022, 3, 1, 10, 0, 0};
  EXPECT_EQ(FormatLunarDateText(std::nullopt, std::nullopt, std::nullopt, clock.AsClock()), "");
}

// The lunar date follows on from the day before: the next day of the same month, or day 1 of
// the next month after a month of 29 or 30 days (the leap month after the month it repeats,
// month 1 of the next year after month 12).
::testing::AssertionResult FollowsOn(const LunarDate& before, const LunarDate& after) {
  const bool sameMonth =
      after.year == before.year && after.month == before.month && after.leap == before.leap;
  if (after.day == before.day + 1 && sameMonth) return ::testing::AssertionSuccess();
  if (after.day == 1 && (before.day == 29 || before.day == 30)) {
    const bool intoLeap =
        after.year == before.year && after.leap && !before.leap && after.month == before.month;
    const bool nextMonth =
        after.year == before.year && !after.leap && after.month == before.month + 1;
    const bool nextYear = after.year == before.year + 1 && after.month == 1 && !after.leap &&
                          before.month == 12 && !before.leap;
    if (intoLeap || nextMonth || nextYear) return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << before.year << "/" << (before.leap ? "leap " : "") << before.month << "/" << before.day
         << " then " << after.year << "/" << (after.leap ? "leap " : "") << after.month << "/"
         << after.day;
}

TEST(LunarWalkTest, EverySupportedDayFollowsOnFromTheDayBefore) {
  using namespace std::chrono;
  const data::CalendarTables& tables = data::Calendar();
  const sys_days first{1921y / February / 8};
  const sys_days last{2021y / February / 8};

  std::optional<LunarDate> previous;
  int monthStarts = 0;
  int leapMonths = 0;
  int index = 0;
  for (sys_days today = first; today <= last; today += days{1}, ++index) {
    const year_month_day date{today};
    const int y = static_cast<int>(date.year());
    const int m = static_cast<int>(unsigned{date.month()});
    const int d = static_cast<int>(unsigned{date.day()});
    ASSERT_TRUE(calendar::IsInLunarRange(y, m, d)) << y << "-" << m << "-" << d;
    ASSERT_EQ(calendar::LunarDayNumber(y, m, d), index + 1) << y << "-" << m << "-" << d;

    const std::optional<LunarDate> lunar = calendar::LunarDateOfDay(index + 1);
    ASSERT_TRUE(lunar.has_value()) << y << "-" << m << "-" << d;
    if (previous) {
      ASSERT_TRUE(FollowsOn(*previous, *lunar)) << "on " << y << "-" << m << "-" << d;
    } else {
      EXPECT_EQ(lunar->year, 1921);
      EXPECT_EQ(lunar->month, 1);
      EXPECT_EQ(lunar->day, 1);
    }
    if (lunar->day == 1) ++monthStarts;
    if (lunar->day == 1 && lunar->leap) ++leapMonths;
    previous = lunar;

    // 1921-02-08 was a Tuesday; the text ends with the weekday counted on from there.
    const std::string text = FormatLunarDateText(y, m, d);
    const std::string& weekday = tables.WeekdayNames[(index + 2) % 7 + 1];
    ASSERT_GE(text.size(), weekday.size());
    ASSERT_EQ(text.substr(text.size() - weekday.size()), weekday) << text;
    ASSERT_EQ(text.rfind("农历", 0), 0u) << text;
  }
  EXPECT_EQ(index, 36526);
  EXPECT_EQ(leapMonths, 37);
  // 100 years of 12 months and 37 leap months, every one begun within the range.
  EXPECT_EQ(monthStarts, 100 * 12 + 37);
  EXPECT_EQ(previous->year, 2020);
  EXPECT_EQ(previous->month, 12);
  EXPECT_EQ(previous->day, 27);
}

TEST(LunarWalkTest, TableEndsOn2021_02_11) {
  // Beyond the last supported day the table still holds three days of lunar 2020's last month.
  const std::optional<LunarDate> lastInTable = calendar::LunarDateOfDay(36529);
  ASSERT_TRUE(lastInTable.has_value());
  EXPECT_EQ(lastInTable->year, 2020);
  EXPECT_EQ(lastInTable->month, 12);
  EXPECT_FALSE(lastInTable->leap);
  EXPECT_EQ(lastInTable->day, 30);
  EXPECT_FALSE(calendar::LunarDateOfDay(36530).has_value());
  EXPECT_FALSE(calendar::LunarDateOfDay(0).has_value());
}

}  // namespace
