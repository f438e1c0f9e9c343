#pragma once
// Texts of the clock line at the bottom of the main window: date, time and lunar date.

#include <string>
#include <string_view>

#include "calendar/clock.h"

namespace calendar {

// Date text: 2009年07月15日 with the empty separator, otherwise e.g. 2009-07-15 for "-". Month
// and day have two digits, the year is never padded.
std::string FormatDateText(const LocalDateTime& moment, std::string_view separator);

// Time text, two digits each: mode 1 gives 14时05分09秒; mode 2 gives 02:05:09 (hours 13 to 23
// less 12, no morning or afternoon mark); every other mode 14:05:09.
std::string FormatTimeText(const LocalDateTime& moment, int mode);

// The whole clock line, "当前时间：" + date + " " + time + " " + lunar text. Date, time and
// lunar text each read the clock once, in that order, so at midnight one line may mix two
// days; the next tick is whole again. Outside the lunar range the line ends with the blank
// after the time.
std::string BuildClockLine(const Clock& clock);

}  // namespace calendar
