#include "data/calendar_tables.h"

#include <gtest/gtest.h>

#include <chrono>
#include <numeric>
#include <string>

#include "calendar/lunar_calendar.h"

namespace {

using data::Calendar;

// Element counts, in the order of the struct.
void ExpectCounts(const data::CalendarTables& t) {
  EXPECT_EQ(t.WeekdayNames.size(), 8u);
  EXPECT_EQ(t.HeavenlyStems.size(), 10u);
  EXPECT_EQ(t.EarthlyBranches.size(), 12u);
  EXPECT_EQ(t.ZodiacAnimals.size(), 12u);
  EXPECT_EQ(t.LunarMonthNames.size(), 13u);
  EXPECT_EQ(t.LunarDayNames.size(), 31u);
  EXPECT_EQ(t.DaysBeforeMonth.size(), 12u);
  EXPECT_EQ(t.LunarYearTable.size(), 100u);
}

bool AllEmpty(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) {
    if (!text.empty()) return false;
  }
  return true;
}

bool AllZero(const std::vector<std::int32_t>& numbers) {
  for (std::int32_t n : numbers) {
    if (n != 0) return false;
  }
  return true;
}

// Every test leaves the tables filled, as the program holds them while it runs.
class CalendarLifecycleTest : public ::testing::Test {
 protected:
  void TearDown() override {
    data::CreateCalendarArrays();
    data::FillCalendarArrays();
  }
};

TEST_F(CalendarLifecycleTest, CreateFillFree) {
  data::FreeCalendarArrays();
  data::CreateCalendarArrays();
  const data::CalendarTables& t = Calendar();
  ExpectCounts(t);
  EXPECT_TRUE(AllEmpty(t.WeekdayNames));
  EXPECT_TRUE(AllEmpty(t.HeavenlyStems));
  EXPECT_TRUE(AllEmpty(t.EarthlyBranches));
  EXPECT_TRUE(AllEmpty(t.ZodiacAnimals));
  EXPECT_TRUE(AllEmpty(t.LunarMonthNames));
  EXPECT_TRUE(AllEmpty(t.LunarDayNames));
  EXPECT_TRUE(AllZero(t.DaysBeforeMonth));
  EXPECT_TRUE(AllZero(t.LunarYearTable));

  // Unfilled, every year word is 0: twelve months of 29 days, 34,800 days in all, so the walk
  // for 2021-02-08 (day 36,495 with no days before February) runs past the table.
  EXPECT_EQ(calendar::FormatLunarDateText(2021, 2, 8), "超出！");

  data::FillCalendarArrays();
  ExpectCounts(t);
  EXPECT_EQ(t.WeekdayNames[0], " * ");
  EXPECT_EQ(t.WeekdayNames[1], "星期日");
  EXPECT_EQ(t.WeekdayNames[7], "星期六");
  EXPECT_EQ(t.HeavenlyStems[9], "癸");
  EXPECT_EQ(t.EarthlyBranches[11], "亥");
  EXPECT_EQ(t.ZodiacAnimals[11], "猪");
  EXPECT_EQ(t.LunarMonthNames[0], "*");
  EXPECT_EQ(t.LunarMonthNames[11], "十一");
  EXPECT_EQ(t.LunarMonthNames[12], "腊");
  EXPECT_EQ(t.LunarDayNames[0], "*");
  EXPECT_EQ(t.LunarDayNames[20], "二十");
  EXPECT_EQ(t.LunarDayNames[21], "廿一");
  EXPECT_EQ(t.LunarDayNames[30], "三十");
  EXPECT_EQ(t.LunarYearTable.front(), 0xA4B);
  EXPECT_EQ(t.LunarYearTable.back(), 0x40E95);

  // A second fill replaces the contents rather than appending to them.
  data::FillCalendarArrays();
  ExpectCounts(t);

  data::FreeCalendarArrays();
  EXPECT_EQ(t.WeekdayNames.capacity(), 0u);
  EXPECT_EQ(t.HeavenlyStems.capacity(), 0u);
  EXPECT_EQ(t.EarthlyBranches.capacity(), 0u);
  EXPECT_EQ(t.ZodiacAnimals.capacity(), 0u);
  EXPECT_EQ(t.LunarMonthNames.capacity(), 0u);
  EXPECT_EQ(t.LunarDayNames.capacity(), 0u);
  EXPECT_EQ(t.DaysBeforeMonth.capacity(), 0u);
  EXPECT_EQ(t.LunarYearTable.capacity(), 0u);
}

TEST(CalendarTablesTest, DaysBeforeMonthFollowCommonYear) {
  using namespace std::chrono;
  const std::vector<std::int32_t>& before = Calendar().DaysBeforeMonth;
  int days = 0;
  for (unsigned m = 1; m <= 12; ++m) {
    EXPECT_EQ(before[m - 1], days) << "month " << m;
    days +=
        static_cast<int>(unsigned{year_month_day_last{year{2001}, month_day_last{month{m}}}.day()});
  }
  EXPECT_EQ(days, 365);
}

TEST(CalendarTablesTest, YearKindThresholdIs4095) {
  EXPECT_EQ(calendar::LunarMonthCount(0), 12);
  EXPECT_EQ(calendar::LunarMonthCount(4094), 12);
  EXPECT_EQ(calendar::LunarMonthCount(4095), 13);
  EXPECT_EQ(calendar::LunarMonthCount(4096), 13);
  EXPECT_EQ(calendar::LunarMonthCount(0x5164B), 13);
}

TEST(CalendarTablesTest, YearWordsCover36529DaysWith37LeapYears) {
  int totalDays = 0;
  int thirteenMonthYears = 0;
  for (std::size_t i = 0; i < Calendar().LunarYearTable.size(); ++i) {
    const std::int32_t word = Calendar().LunarYearTable[i];
    const int months = calendar::LunarMonthCount(word);
    for (int bit = months - 1; bit >= 0; --bit)
      totalDays += calendar::LunarMonthLength(word, bit);
    if (months == 13) {
      ++thirteenMonthYears;
      // The leap field names a month from 2 to 10; the length bits stay below it.
      EXPECT_GE(word, 0x10000) << "year " << 1921 + i;
      EXPECT_GE(word >> 16, 2) << "year " << 1921 + i;
      EXPECT_LE(word >> 16, 10) << "year " << 1921 + i;
    } else {
      EXPECT_LT(word, 0x1000) << "year " << 1921 + i;
    }
  }
  // 1921-02-08 to 2021-02-11, both included.
  using namespace std::chrono;
  const int span = (sys_days{2021y / February / 11} - sys_days{1921y / February / 8}).count() + 1;
  EXPECT_EQ(span, 36529);
  EXPECT_EQ(totalDays, span);
  EXPECT_EQ(thirteenMonthYears, 37);
}

struct YearWordRow {
  const char* name;
  std::size_t index;
  std::vector<int> monthLengths;  // days, in calendar order
  int total;
  int leapAfter;  // the month the leap month follows; 0 in a 12-month year
};

class YearWordTest : public ::testing::TestWithParam<YearWordRow> {};

TEST_P(YearWordTest, MonthLengthsInCalendarOrder) {
  const YearWordRow& row = GetParam();
  const std::int32_t word = Calendar().LunarYearTable[row.index];
  const int months = calendar::LunarMonthCount(word);
  ASSERT_EQ(static_cast<std::size_t>(months), row.monthLengths.size());
  std::vector<int> lengths;
  for (int bit = months - 1; bit >= 0; --bit)
    lengths.push_back(calendar::LunarMonthLength(word, bit));
  EXPECT_EQ(lengths, row.monthLengths);
  EXPECT_EQ(std::accumulate(lengths.begin(), lengths.end(), 0), row.total);
  EXPECT_EQ(word >> 16, row.leapAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, YearWordTest,
    ::testing::Values(
        YearWordRow{"Y1921", 0, {30, 29, 30, 29, 29, 30, 29, 29, 30, 29, 30, 30}, 354, 0},
        YearWordRow{"Y1922", 1, {30, 29, 30, 30, 29, 29, 30, 29, 29, 30, 29, 30, 30}, 384, 5},
        YearWordRow{"Y2020", 99, {29, 30, 30, 30, 29, 30, 29, 29, 30, 29, 30, 29, 30}, 384, 4}),
    [](const ::testing::TestParamInfo<YearWordRow>& test) { return test.param.name; });

}  // namespace
