#include "data/calendar_tables.h"

#include <array>
#include <string_view>

namespace data {

namespace {

constexpr std::array<std::string_view, kWeekdayNameCount> kWeekdayNames = {
    " * ", "星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六",
};

constexpr std::array<std::string_view, kHeavenlyStemCount> kHeavenlyStems = {
    "甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸",
};

constexpr std::array<std::string_view, kEarthlyBranchCount> kEarthlyBranches = {
    "子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥",
};

constexpr std::array<std::string_view, kZodiacAnimalCount> kZodiacAnimals = {
    "鼠", "牛", "虎", "兔", "龙", "蛇", "马", "羊", "猴", "鸡", "狗", "猪",
};

constexpr std::array<std::string_view, kLunarMonthNameCount> kLunarMonthNames = {
    "*", "正", "二", "三", "四", "五", "六", "七", "八", "九", "十", "十一", "腊",
};

constexpr std::array<std::string_view, kLunarDayNameCount> kLunarDayNames = {
    "*",    "初一", "初二", "初三", "初四", "初五", "初六", "初七", "初八", "初九", "初十",
    "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十", "廿一",
    "廿二", "廿三", "廿四", "廿五", "廿六", "廿七", "廿八", "廿九", "三十",
};

constexpr std::array<std::int32_t, kDaysBeforeMonthCount> kDaysBeforeMonth = {
    0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334,
};

// One row per decade of lunar years, 1921 to 2020.
constexpr std::array<std::int32_t, kLunarYearCount> kLunarYearTable = {
    0xA4B,   0x5164B, 0x6A5,   0x6D4,   0x415B5, 0x2B6,   0x957,   0x2092F, 0x497,   0x60C96,
    0xD4A,   0xEA5,   0x50DA9, 0x5AD,   0x2B6,   0x3126E, 0x92E,   0x7192D, 0xC95,   0xD4A,
    0x61B4A, 0xB55,   0x56A,   0x4155B, 0x25D,   0x92D,   0x2192B, 0xA95,   0x71695, 0x6CA,
    0xB55,   0x50AB5, 0x4DA,   0xA5B,   0x30A57, 0x52B,   0x8152A, 0xE95,   0x6AA,   0x615AA,
    0xAB5,   0x4B6,   0x414AE, 0xA57,   0x526,   0x31D26, 0xD95,   0x70B55, 0x56A,   0x96D,
    0x5095D, 0x4AD,   0xA4D,   0x41A4D, 0xD25,   0x81AA5, 0xB54,   0xB6A,   0x612DA, 0x95B,
    0x49B,   0x41497, 0xA4B,   0xA164B, 0x6A5,   0x6D4,   0x615B4, 0xAB6,   0x957,   0x5092F,
    0x497,   0x64B,   0x30D4A, 0xEA5,   0x80D65, 0x5AC,   0xAB6,   0x5126D, 0x92E,   0xC96,
    0x41A95, 0xD4A,   0xDA5,   0x20B55, 0x56A,   0x7155B, 0x25D,   0x92D,   0x5192B, 0xA95,
    0xB4A,   0x416AA, 0xAD5,   0x90AB5, 0x4BA,   0xA5B,   0x60A57, 0x52B,   0xA93,   0x40E95,
};

CalendarTables g_tables;

template <class T, class Stored, std::size_t N>
void Copy(std::vector<T>& table, const std::array<Stored, N>& stored) {
  table.assign(stored.begin(), stored.end());
}

}  // namespace

const CalendarTables& Calendar() {
  return g_tables;
}

void CreateCalendarArrays() {
  g_tables.WeekdayNames.assign(kWeekdayNameCount, std::string());
  g_tables.HeavenlyStems.assign(kHeavenlyStemCount, std::string());
  g_tables.EarthlyBranches.assign(kEarthlyBranchCount, std::string());
  g_tables.ZodiacAnimals.assign(kZodiacAnimalCount, std::string());
  g_tables.LunarMonthNames.assign(kLunarMonthNameCount, std::string());
  g_tables.LunarDayNames.assign(kLunarDayNameCount, std::string());
  g_tables.DaysBeforeMonth.assign(kDaysBeforeMonthCount, 0);
  g_tables.LunarYearTable.assign(kLunarYearCount, 0);
}

void FillCalendarArrays() {
  Copy(g_tables.WeekdayNames, kWeekdayNames);
  Copy(g_tables.HeavenlyStems, kHeavenlyStems);
  Copy(g_tables.EarthlyBranches, kEarthlyBranches);
  Copy(g_tables.ZodiacAnimals, kZodiacAnimals);
  Copy(g_tables.LunarMonthNames, kLunarMonthNames);
  Copy(g_tables.LunarDayNames, kLunarDayNames);
  Copy(g_tables.DaysBeforeMonth, kDaysBeforeMonth);
  Copy(g_tables.LunarYearTable, kLunarYearTable);
}

void FreeCalendarArrays() {
  // Moving empty tables in frees the memory, which clear() would keep.
  g_tables = CalendarTables();
}

}  // namespace data
