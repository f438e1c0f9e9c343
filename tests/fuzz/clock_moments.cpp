#include "tests/fuzz/clock_moments.h"

#include <array>
#include <cstdio>

namespace fuzz {

namespace {

// The days on which the lunar table starts and ends, and the days beside them.
constexpr std::array kLunarEdges = {
    core::LocalDateTime{1921, 2, 7}, core::LocalDateTime{1921, 2, 8},
    core::LocalDateTime{2021, 2, 8}, core::LocalDateTime{2021, 2, 9}};
// Turns of centuries and the ends of what clocks can hold (2262 for 64-bit nanoseconds, 30827
// for the largest system time of the toolkit's oldest platform).
constexpr std::array kEdgeYears = {1601, 1900, 1920, 2000,  2020, 2022,
                                   2100, 2262, 9999, 10000, 30827};

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  static constexpr std::array kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

core::LocalDateTime RandomMoment(Random& random) {
  core::LocalDateTime moment;
  const std::size_t kind = random.Below(10);
  if (kind == 0) {
    moment = random.Pick(kLunarEdges);
  } else {
    moment.year = kind < 6   ? random.Between(1990, 2040)
                  : kind < 8 ? random.Pick(kEdgeYears)
                             : random.Between(1601, 30827);
    moment.month = random.Between(1, 12);
    const std::size_t day = random.Below(8);
    if (day == 0 && IsLeapYear(moment.year)) {
      moment.month = 2;
      moment.day = 29;
    } else if (day < 3) {
      moment.day = DaysInMonth(moment.year, moment.month);
    } else {
      moment.day = random.Between(1, DaysInMonth(moment.year, moment.month));
    }
  }
  if (random.OneIn(5)) {
    const bool late = random.OneIn(2);
    moment.hour = late ? 23 : 0;
    moment.minute = late ? 59 : 0;
    moment.second = late ? 59 : 0;
  } else {
    moment.hour = random.Between(0, 23);
    moment.minute = random.Between(0, 59);
    moment.second = random.Between(0, 59);
  }
  return moment;
}

std::string MomentText(const core::LocalDateTime& m) {
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", m.year, m.month, m.day, m.hour,
                m.minute, m.second);
  return text;
}

}  // namespace fuzz
