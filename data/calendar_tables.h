#pragma once
// The eight tables of the lunar calendar: weekday, stem, branch, animal, lunar month and lunar
// day names, the days of a common year before each month, and one word per lunar year from
// 1921 to 2020. Start-up creates them (empty), then fills them; afterwards they are only read,
// and they are released at exit.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace data {

struct CalendarTables {
  std::vector<std::string> WeekdayNames;      // 8: index 1 = Sunday … 7 = Saturday
  std::vector<std::string> HeavenlyStems;     // 10
  std::vector<std::string> EarthlyBranches;   // 12
  std::vector<std::string> ZodiacAnimals;     // 12
  std::vector<std::string> LunarMonthNames;   // 13: index 1 to 12
  std::vector<std::string> LunarDayNames;     // 31: index 1 to 30
  std::vector<std::int32_t> DaysBeforeMonth;  // 12: days of a common year before month m + 1
  // 100 words, index 0 = lunar 1921. Bits 11..0 (12-month year) or 12..0 (13-month year): one
  // month each, first month in the highest bit, set = 30 days, clear = 29 days. Bits 16 and up:
  // the month the leap month follows. A word of 4095 or more is a 13-month year.
  std::vector<std::int32_t> LunarYearTable;
};

// Element counts of the tables once created.
inline constexpr std::size_t kWeekdayNameCount = 8;
inline constexpr std::size_t kHeavenlyStemCount = 10;
inline constexpr std::size_t kEarthlyBranchCount = 12;
inline constexpr std::size_t kZodiacAnimalCount = 12;
inline constexpr std::size_t kLunarMonthNameCount = 13;
inline constexpr std::size_t kLunarDayNameCount = 31;
inline constexpr std::size_t kDaysBeforeMonthCount = 12;
inline constexpr std::size_t kLunarYearCount = 100;

// The tables in their current state: no elements before creation and after release, empty
// texts and zeros between creation and filling.
const CalendarTables& Calendar();

// Gives the eight tables their element counts, every text empty and every number 0.
void CreateCalendarArrays();

// Replaces each table by a copy of its stored contents.
void FillCalendarArrays();

// Releases the tables and their memory; registered to run at exit.
void FreeCalendarArrays();

}  // namespace data
