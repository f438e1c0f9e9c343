#pragma once
// How a page passes a result on: it writes the text of the value into a field, and the next step
// reads that text back. The tests follow the same path so that they check what the fields show.

#include <string>

#include "core/arithmetic.h"
#include "core/number.h"

namespace calc_test {

inline std::string Shown(double value) {
  return core::NumberToText(value);
}

inline double ReadBack(const std::string& text) {
  return core::TextToNumber(text);
}

// The total in kg for length m from the mass per metre as shown: kg/m × m × 1000 → g, rounded.
inline std::string ShownTotal(const std::string& massPerMetreText, double length) {
  return Shown(core::CutTo3(core::ProductRun(ReadBack(massPerMetreText), length, 1000)));
}

}  // namespace calc_test
