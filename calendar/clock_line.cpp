#include "calendar/clock_line.h"

#include "calendar/lunar_calendar.h"
#include "core/number.h"

namespace calendar {

namespace {

// Two digits for a value from 0 to 99: a leading "0" below 10.
std::string TwoDigits(int value) {
  std::string text = value < 10 ? "0" : "";
  text += core::NumberToText(value);
  return text;
}

}  // namespace

std::string FormatDateText(const LocalDateTime& moment, std::string_view separator) {
  const std::string year = core::NumberToText(moment.year);
  const std::string month = TwoDigits(moment.month);
  const std::string day = TwoDigits(moment.day);
  if (separator.empty()) return year + "年" + month + "月" + day + "日";
  return year + std::string(separator) + month + std::string(separator) + day;
}

std::string FormatTimeText(const LocalDateTime& moment, int mode) {
  const std::string minute = TwoDigits(moment.minute);
  const std::string second = TwoDigits(moment.second);
  if (mode == 1) return TwoDigits(moment.hour) + "时" + minute + "分" + second + "秒";
  const int hour = (mode == 2 && moment.hour > 12) ? moment.hour - 12 : moment.hour;
  return TwoDigits(hour) + ":" + minute + ":" + second;
}

std::string BuildClockLine(const Clock& clock) {
  const std::string date = FormatDateText(clock(), "");
  const std::string time = FormatTimeText(clock(), 0);
  const std::string lunar = FormatLunarDateText(std::nullopt, std::nullopt, std::nullopt, clock);
  return "当前时间：" + date + " " + time + " " + lunar;
}

}  // namespace calendar
