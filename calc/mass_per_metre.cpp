#include "calc/mass_per_metre.h"

#include "core/arithmetic.h"
#include "core/number.h"

namespace calc {

namespace {

// SteelDensity × 100: cm² × g/cm³ × 100 → g/m, written as the exact factor so that the product
// is one operation.
constexpr double kSteelGramsPerMetrePerCm2 = 785;

}  // namespace

double MassPerMetreAtDensity(double areaCm2, double density) {
  // cm² × g/cm³ × 100 = g/m
  return core::CutTo3(core::ProductRun(areaCm2, density, 100));
}

double SteelMassPerMetre(double areaCm2) {
  return core::CutTo3(areaCm2 * kSteelGramsPerMetrePerCm2);
}

}  // namespace calc
