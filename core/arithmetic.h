#pragma once
// The arithmetic model every computation follows so that each shown digit is reproducible:
// plain operations round to double one by one; a run of one operator (a × b × c, a + b + c,
// a − b − c) is evaluated left to right in x87 extended precision (64-bit significand) and
// rounded to double once, at its end; single-precision working values hold S(D(x)).

#include <limits>

namespace core {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the arithmetic model needs long double with a 64-bit significand (x87 extended)");

// D(x): x rounded to the nearest double.
inline double D(long double x) {
  return static_cast<double>(x);
}

// S(D(x)): what a single-precision working value receives from a double result.
inline float S(double x) {
  return static_cast<float>(x);
}

// a × b × c … as one run.
template <class... T>
double ProductRun(T... operands) {
  return D((... * static_cast<long double>(operands)));
}

// a + b + c … as one run.
template <class... T>
double SumRun(T... operands) {
  return D((... + static_cast<long double>(operands)));
}

// a − b − c … as one run.
template <class... T>
double DifferenceRun(T... operands) {
  return D((... - static_cast<long double>(operands)));
}

}  // namespace core
