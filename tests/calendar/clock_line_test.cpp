#include "calendar/clock_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calendar/lunar_calendar.h"

namespace {

using calendar::LocalDateTime;

// A clock that hands out the given moments one reading after the other.
struct SequenceClock {
  std::vector<LocalDateTime> moments;
  std::size_t readings = 0;
  calendar::Clock AsClock() {
    return [this] {
      const LocalDateTime now = moments[std::min(readings, moments.size() - 1)];
      ++readings;
      return now;
    };
  }
};

struct ClockLineRow {
  const char* name;
  LocalDateTime moment;
  const char* expected;
};

class ClockLineTest : public ::testing::TestWithParam<ClockLineRow> {};

TEST_P(ClockLineTest, BuildsTheWholeLine) {
  const ClockLineRow& row = GetParam();
  SequenceClock clock{{row.moment}};
  EXPECT_EQ(calendar::BuildClockLine(clock.AsClock()), row.expected);
  EXPECT_EQ(clock.readings, 3u);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, ClockLineTest,
    ::testing::Values(
        ClockLineRow{"LeapMonth2009",
                     {2009, 7, 15, 14, 5, 9},
                     "当前时间：2009年07月15日 14:05:09 农历己丑年(生肖牛)闰五月廿三星期三"},
        ClockLineRow{"PaddedNewYear2001",
                     {2001, 1, 24, 8, 3, 7},
                     "当前时间：2001年01月24日 08:03:07 农历辛巳年(生肖蛇)正月初一星期三"},
        ClockLineRow{"LastDay2021",
                     {2021, 2, 8, 23, 59, 59},
                     "当前时间：2021年02月08日 23:59:59 农历庚子年(生肖鼠)腊月廿七星期一"},
        ClockLineRow{"FirstDay1921",
                     {1921, 2, 8, 0, 0, 0},
                     "当前时间：1921年02月08日 00:00:00 农历辛酉年(生肖鸡)正月初一星期二"},
        // Outside the range the lunar part is empty and the line ends with the blank after
        // the time.
        ClockLineRow{"After2021", {2022, 3, 1, 10, 0, 0}, "当前时间：2022年03月01日 10:00:00 "},
        ClockLineRow{"DayAfterLast", {2021, 2, 9, 0, 0, 0}, "当前时间：2021年02月09日 00:00:00 "},
        ClockLineRow{
            "DayBeforeFirst", {1921, 2, 7, 23, 59, 59}, "当前时间：1921年02月07日 23:59:59 "}),
    [](const ::testing::TestParamInfo<ClockLineRow>& test) { return test.param.name; });

TEST(ClockLineTest, OutOfRangeDateIsRefused) {
  const LocalDateTime now{2022, 3, 1, 10, 0, 0};
  EXPECT_FALSE(calendar::IsInLunarRange(now));
  EXPECT_TRUE(calendar::IsInLunarRange(LocalDateTime{2021, 2, 8, 23, 59, 59}));
  EXPECT_FALSE(calendar::IsInLunarRange(LocalDateTime{2021, 2, 9, 0, 0, 0}));
}

// Date, time and lunar part are three readings in that order: across midnight one line may
// mix the old and the new day.
TEST(ClockLineTest, ThreeReadingsAcrossMidnight) {
  const LocalDateTime before{2009, 7, 14, 23, 59, 59};
  const LocalDateTime after{2009, 7, 15, 0, 0, 0};

  SequenceClock timeTurns{{before, after, after}};
  EXPECT_EQ(calendar::BuildClockLine(timeTurns.AsClock()),
            "当前时间：2009年07月14日 00:00:00 农历己丑年(生肖牛)闰五月廿三星期三");
  EXPECT_EQ(timeTurns.readings, 3u);

  SequenceClock lunarTurns{{before, before, after}};
  EXPECT_EQ(calendar::BuildClockLine(lunarTurns.AsClock()),
            "当前时间：2009年07月14日 23:59:59 农历己丑年(生肖牛)闰五月廿三星期三");
  EXPECT_EQ(lunarTurns.readings, 3u);
}

struct TimeRow {
  const char* name;
  int hour;
  int minute;
  int second;
  int mode;
  const char* expected;
};

class TimeTextTest : public ::testing::TestWithParam<TimeRow> {};

TEST_P(TimeTextTest, FormatsByMode) {
  const TimeRow& row = GetParam();
  const LocalDateTime moment{2009, 7, 15, row.hour, row.minute, row.second};
  EXPECT_EQ(calendar::FormatTimeText(moment, row.mode), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, TimeTextTest,
    ::testing::Values(TimeRow{"Mode0Afternoon", 14, 5, 9, 0, "14:05:09"},
                      TimeRow{"Mode0Midnight", 0, 0, 0, 0, "00:00:00"},
                      TimeRow{"Mode1", 14, 5, 9, 1, "14时05分09秒"},
                      TimeRow{"Mode1Padded", 8, 3, 7, 1, "08时03分07秒"},
                      TimeRow{"Mode1KeepsEvening", 23, 59, 59, 1, "23时59分59秒"},
                      TimeRow{"Mode2Midnight", 0, 0, 0, 2, "00:00:00"},
                      TimeRow{"Mode2Morning", 9, 30, 0, 2, "09:30:00"},
                      TimeRow{"Mode2Noon", 12, 0, 1, 2, "12:00:01"},
                      TimeRow{"Mode2One", 13, 0, 0, 2, "01:00:00"},
                      TimeRow{"Mode2Afternoon", 14, 5, 9, 2, "02:05:09"},
                      TimeRow{"Mode2Eleven", 23, 59, 59, 2, "11:59:59"},
                      TimeRow{"OtherModeLikeMode0", 23, 59, 59, 7, "23:59:59"},
                      TimeRow{"NegativeModeLikeMode0", 13, 1, 2, -1, "13:01:02"}),
    [](const ::testing::TestParamInfo<TimeRow>& test) { return test.param.name; });

struct DateRow {
  const char* name;
  LocalDateTime moment;
  const char* separator;
  const char* expected;
};

class DateTextTest : public ::testing::TestWithParam<DateRow> {};

TEST_P(DateTextTest, FormatsWithSeparator) {
  const DateRow& row = GetParam();
  EXPECT_EQ(calendar::FormatDateText(row.moment, row.separator), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Separators, DateTextTest,
    ::testing::Values(DateRow{"Chinese", {2009, 7, 15, 0, 0, 0}, "", "2009年07月15日"},
                      DateRow{"ChinesePadded", {2001, 1, 4, 0, 0, 0}, "", "2001年01月04日"},
                      DateRow{"ChineseTwoDigits", {2021, 12, 31, 0, 0, 0}, "", "2021年12月31日"},
                      DateRow{"Dash", {2001, 1, 24, 0, 0, 0}, "-", "2001-01-24"},
                      DateRow{"Slash", {1999, 10, 10, 0, 0, 0}, "/", "1999/10/10"},
                      DateRow{"LongSeparator", {2009, 7, 5, 0, 0, 0}, " . ", "2009 . 07 . 05"},
                      DateRow{"YearNotPadded", {987, 6, 5, 0, 0, 0}, "", "987年06月05日"}),
    [](const ::testing::TestParamInfo<DateRow>& test) { return test.param.name; });

}  // namespace
