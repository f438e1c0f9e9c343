#include "calc/plate.h"

#include "core/arithmetic.h"
#include "core/number.h"

namespace calc {

// The divisions below are plain double operations after the run has been rounded to double.

double PlainPlateMassBySize(double t, double b, double h, double density) {
  const double grams = core::ProductRun(t, b, h, density) / 1000;
  return core::CutTo3(grams);
}

double PlainPlateMassByArea(double t, double area, double density) {
  const double grams = core::ProductRun(t, area, density) / 10;
  return core::CutTo3(grams);
}

double CheckerPlateMassBySize(double length, double width, double unitMass) {
  const double grams = core::ProductRun(length, width, unitMass) / 1000;
  return core::CutTo3(grams);
}

double CheckerPlateMassByArea(double area, double unitMass) {
  // Two factors are not a run: the product is rounded to double directly, which can differ
  // from rounding it to extended precision first.
  const double grams = area * unitMass / 10;
  return core::CutTo3(grams);
}

}  // namespace calc
