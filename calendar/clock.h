#pragma once
// The local date and time as the clock line reads it, and the clock it reads it from: the
// window passes the platform's local clock, tests pass a settable one.

#include <functional>

namespace calendar {

struct LocalDateTime {
  int year = 0;    // e.g. 2009
  int month = 0;   // 1 to 12
  int day = 0;     // 1 to 31
  int hour = 0;    // 0 to 23
  int minute = 0;  // 0 to 59
  int second = 0;  // 0 to 59
};

// Each call is one reading of the current local date and time.
using Clock = std::function<LocalDateTime()>;

}  // namespace calendar
