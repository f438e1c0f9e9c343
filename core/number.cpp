#include "core/number.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "core/arithmetic.h"

namespace core {

namespace {

constexpr double kTwoPow63 = 9223372036854775808.0;
constexpr double kTwoPow52 = 4503599627370496.0;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

double TextToNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ')
    ++i;
  const std::size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  bool seenPoint = false;
  bool seenDigit = false;
  for (; i < text.size(); ++i) {
    if (IsDigit(text[i])) {
      seenDigit = true;
    } else if (text[i] == '.' && !seenPoint) {
      seenPoint = true;
    } else {
      break;
    }
  }
  if (!seenDigit) return 0.0;
  // strtod is correctly rounded and gives ±inf for a prefix too large for a double.
  const std::string prefix(text.substr(start, i - start));
  return std::strtod(prefix.c_str(), nullptr);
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
