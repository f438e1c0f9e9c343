#include "core/number.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "core/arithmetic.h"
#include "core/text.h"

namespace core {

namespace {

constexpr double kTwoPow63 = 9223372036854775808.0;
constexpr double kTwoPow52 = 4503599627370496.0;

}  // namespace

double TextToNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ')
    ++i;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const std::size_t start = i;
  bool seenPoint = false;
  bool seenDigit = false;
  bool nonZeroBeforePoint = false;
  for (; i < text.size(); ++i) {
    if (IsDigit(text[i])) {
      seenDigit = true;
      if (!seenPoint && text[i] != '0') nonZeroBeforePoint = true;
    } else if (text[i] == '.' && !seenPoint) {
      seenPoint = true;
    } else {
      break;
    }
  }
  if (!seenDigit) return 0.0;
  // from_chars is correctly rounded and, unlike strtod, never reads the process locale's
  // decimal point. Out of range it leaves the value alone: then a prefix with a non-zero
  // digit before the point is too large for a double, and any other one too small.
  double magnitude = 0.0;
  const std::from_chars_result read =
      std::from_chars(text.data() + start, text.data() + i, magnitude, std::chars_format::fixed);
  if (read.ec == std::errc::result_out_of_range) {
    magnitude = nonZeroBeforePoint ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return negative ? -magnitude : magnitude;
}

std::string NumberToText(double value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  if (value == 0.0) return "0";
  // Fixed notation of the shortest round-trip digits: at most 309 integer digits, and a
  // subnormal needs up to 1074 + 2 characters.
  char buffer[1200];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

double CutTo3(double x) {
  if (std::isnan(x)) return x;
  if (std::fabs(x) < kTwoPow63) {
    const long long n = std::llrint(x);
    return D(static_cast<long double>(n) / 1000.0L);
  }
  return D(static_cast<long double>(x) / 1000.0L);
}

std::int32_t IntegerPart(double x) {
  if (std::isnan(x)) return 0;
  if (x >= 2147483647.0) return 2147483647;
  if (x <= -2147483648.0) return -2147483647 - 1;
  return static_cast<std::int32_t>(x);
}

double RoundToPlaces(double x, int places) {
  const double p = std::pow(10.0, places);
  const double y = x * p;
  if (!(std::fabs(y) < kTwoPow52)) return x;
  return std::round(y) / p;
}

bool IsGreater(double a, double b) {
  return static_cast<long double>(a) - b > static_cast<long double>(ComparisonTolerance);
}

bool IsLess(double a, double b) {
  return static_cast<long double>(a) - b < -static_cast<long double>(ComparisonTolerance);
}

bool IsEqual(double a, double b) {
  return !IsGreater(a, b) && !IsLess(a, b);
}

}  // namespace core
