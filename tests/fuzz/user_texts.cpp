#include "tests/fuzz/user_texts.h"

#include <array>

namespace fuzz {

namespace {

using namespace std::string_view_literals;

constexpr std::string_view kDigits = "0123456789";

// Each one alone, as the first keystrokes of a number.
constexpr std::array kSignsAndPoints = {"-"sv, "+"sv, "."sv, "-."sv, "+."sv, ".-"sv, "--"sv};

constexpr std::array kExpressions = {
    "1+2"sv,     "3*4.5"sv, "27^(1/3)"sv, "2^0.5"sv,   "s30"sv,      "c(60)"sv, "t45"sv,
    "10mod3"sv,  "7\\2"sv,  "7%4"sv,      "(1+2)*3"sv, "1/0"sv,      "0/0"sv,   "-0*1"sv,
    "0*-1"sv,    "-0"sv,    "2^1024"sv,   "9^9^9"sv,   "1/3"sv,      "((1)"sv,  "1+"sv,
    "sin(30)"sv, "-(0)"sv,  "0-0"sv,      "-1^0.5"sv,  "1e308*10"sv, "t90"sv,   "2*-3^2"sv,
};

// Texts that have broken programs elsewhere: exponents, overflow, underflow, minus zero, signs
// and points without digits, words for the special values, blanks, full-width digits,
// characters GBK lacks, control characters, line breaks, a NUL byte, and bytes that are no
// UTF-8 (a lone continuation byte, a cut sequence, an overlong form, a surrogate).
constexpr std::array kHostileTexts = {
    "1e308"sv,
    "1e-320"sv,
    "-1e308"sv,
    "1.7976931348623157e308"sv,
    "4.9e-324"sv,
    "1e3"sv,
    "-0"sv,
    "-0.0"sv,
    "-0.000"sv,
    "-.0"sv,
    "0"sv,
    "-."sv,
    "-"sv,
    "+"sv,
    "."sv,
    ".."sv,
    "1..2"sv,
    "1.2.3"sv,
    ".5"sv,
    "5."sv,
    "-.5"sv,
    "inf"sv,
    "-inf"sv,
    "nan"sv,
    "Infinity"sv,
    "0x1p4"sv,
    "1,5"sv,
    " 12"sv,
    "12 "sv,
    "\t7"sv,
    "１２"sv,
    "€"sv,
    "😀"sv,
    "中文"sv,
    "\r\n"sv,
    "1\r\n2"sv,
    "\r"sv,
    "\n"sv,
    "1\0002"sv,
    "\0"sv,
    "\xff"sv,
    "\xe4\xb9"sv,
    "\x80"sv,
    "\xc0\xaf"sv,
    "\xed\xa0\x80"sv,
    "\x01"sv,
    "\x7f"sv,
    "\x1b[0m"sv,
    "99999999999"sv,
    "2147483648"sv,
    "-2147483649"sv,
    "9223372036854775808"sv,
    "0.0005"sv,
    "0.0015"sv,
    "0.00000001"sv,
};

// Pieces a 100 kB text repeats.
constexpr std::array kLongPieces = {"9"sv, "0"sv, "1+"sv, "("sv,    "-"sv,
                                    "."sv, "€"sv, "😀"sv,  "\r\n"sv, "1.5*"sv};

constexpr std::array kKeystrokes = {"0"sv, "1"sv, "2"sv, "3"sv, "4"sv, "5"sv, "6"sv, "7"sv, "8"sv,
                                    "9"sv, "."sv, "-"sv, "+"sv, "e"sv, " "sv, "€"sv, "😀"sv, "\r"sv};

constexpr std::size_t kLongTextBytes = 100'000;

std::string Digits(Random& random, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i)
    text.push_back(kDigits[random.Below(kDigits.size())]);
  return text;
}

// Up to four digits, a third of them with one to three decimals, one in eight negative.
std::string ShortNumber(Random& random) {
  std::string text = random.OneIn(8) ? "-" : "";
  text += Digits(random, 1 + random.Below(4));
  if (random.OneIn(3)) text += "." + Digits(random, 1 + random.Below(3));
  return text;
}

std::string Hostile(Random& random) {
  const std::string hostile(random.Pick(kHostileTexts));
  switch (random.Below(4)) {
    case 0:
      return ShortNumber(random) + hostile;
    case 1:
      return hostile + ShortNumber(random);
    default:
      return hostile;
  }
}

// 400 digits, also with a sign and decimals.
std::string LongNumber(Random& random) {
  std::string text = random.OneIn(3) ? "-" : "";
  text += Digits(random, 400);
  if (random.OneIn(2)) text += "." + Digits(random, 1 + random.Below(400));
  return text;
}

// A number so small that it underflows: up to 400 zeros after the point.
std::string TinyNumber(Random& random) {
  return (random.OneIn(3) ? "-0." : "0.") + std::string(random.Below(400), '0') + "1";
}

std::string LongText(Random& random) {
  const std::string_view piece = random.Pick(kLongPieces);
  std::string text;
  text.reserve(kLongTextBytes + piece.size());
  while (text.size() < kLongTextBytes)
    text += piece;
  return text;
}

std::string RandomBytes(Random& random) {
  std::string text(1 + random.Below(64), '\0');
  for (char& c : text)
    c = static_cast<char>(random.Below(256));
  return text;
}

}  // namespace

std::string TypedText(Random& random) {
  const std::size_t kind = random.Below(20);
  if (kind < 11) return ShortNumber(random);
  if (kind < 12) return std::string(1, kDigits[random.Below(kDigits.size())]);
  if (kind < 13) return std::string(random.Pick(kSignsAndPoints));
  if (kind < 15) return std::string(random.Pick(kExpressions));
  return Hostile(random);
}

std::string PastedText(Random& random) {
  const std::size_t kind = random.Below(40);
  if (kind < 26) return TypedText(random);
  if (kind < 31) return LongNumber(random);
  if (kind < 34) return TinyNumber(random);
  if (kind < 35) return LongText(random);
  return RandomBytes(random);
}

std::string_view KeystrokeCharacter(Random& random) {
  return random.Pick(kKeystrokes);
}

}  // namespace fuzz
