#pragma once
// Conversions between field texts and reals, rounding to fixed decimals, and the tolerant
// comparisons shared by every page.

#include <cstdint>
#include <string>
#include <string_view>

namespace core {

// Tolerance of every comparison of reals.
inline constexpr double ComparisonTolerance = 1e-7;

// The circle constant wherever a circle enters a formula; spheres use 4π as its own constant.
inline constexpr double Pi = 3.1415926535;
inline constexpr double FourPi = 12.566370614;

// Density of steel in g/cm³, and the text the density strip is reset to.
inline constexpr double SteelDensity = 7.85;
inline constexpr std::string_view SteelDensityText = "7.85";

// Reads the leading plain decimal number of a text (blanks, optional sign, digits with at most
// one point); the rest is ignored and a text with no digit reads as 0. Never fails.
double TextToNumber(std::string_view text);

// Shortest plain decimal text that reads back as the same double; no exponent, never "-0".
std::string NumberToText(double value);

// Rounds, whatever the name says: x / 1000 to the nearest thousandth, an exact half to the even
// neighbour (9312.5 gives 9.312, 9313.5 gives 9.314). The caller scales x so that one unit of x is
// a thousandth of the shown unit (mm² × 10 for cm², g for kg); x goes to the nearest whole number
// and the quotient by 1000 is rounded to double once. A page that truncates uses IntegerPart.
double CutTo3(double x);

// Integer part, truncated toward zero and saturated at the 32-bit bounds; NaN gives 0. The welded
// H page truncates its area and mass per metre with it.
std::int32_t IntegerPart(double x);

// x rounded to `places` decimals, an exact half away from zero.
double RoundToPlaces(double x, int places);

// Tolerant comparisons: the difference is formed in extended precision.
bool IsGreater(double a, double b);
bool IsLess(double a, double b);
bool IsEqual(double a, double b);

}  // namespace core
