#include "expr/right_triangle.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/number.h"

namespace expr {

namespace {

// x × x with the field read once for each factor, as the solver always did.
double SquareOfField(std::string_view field) {
  return core::TextToNumber(field) * core::TextToNumber(field);
}

// The square root of the sum (or difference) of squares, rounded to three decimals through a
// 32-bit integer: k = r × 1000 rounded to the nearest integer, a half to the even one (the
// rounding of core::CutTo3); the field shows k / 1000.
std::string RoundedRootText(double s) {
  if (!(s >= 0)) return "";  // no real root, or an input that read as infinity
  const double r = std::sqrt(s);
  if (!std::isfinite(r)) return "";
  const double thousandfold = r * 1000;
  const double k = std::nearbyint(thousandfold);
  if (k > std::numeric_limits<std::int32_t>::max()) {
    // From 2147483.648 on, k does not fit in 32 bits: show the same rounding through CutTo3's
    // 64-bit integer rather than a wrapped number.
    return core::NumberToText(core::CutTo3(thousandfold));
  }
  return core::NumberToText(static_cast<std::int32_t>(k) / 1000.0);
}

}  // namespace

std::string HypotenuseText(std::string_view legA, std::string_view legB) {
  const double bSquared = SquareOfField(legB);
  const double aSquared = SquareOfField(legA);
  return RoundedRootText(bSquared + aSquared);
}

std::string MissingLegText(std::string_view hypotenuse, std::string_view knownLeg) {
  const double cSquared = SquareOfField(hypotenuse);
  const double xSquared = SquareOfField(knownLeg);
  return RoundedRootText(cSquared - xSquared);
}

}  // namespace expr
