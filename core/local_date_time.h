#pragma once
// A local date and time of day as the clock reads it.

namespace core {

struct LocalDateTime {
  int year = 2000;  // e.g. 2009
  int month = 1;    // 1 to 12
  int day = 1;      // 1 to 31
  int hour = 0;     // 0 to 23
  int minute = 0;   // 0 to 59
  int second = 0;   // 0 to 59
};

}  // namespace core
