#include "calc/welded_h.h"

#include "core/arithmetic.h"
#include "core/number.h"

namespace calc {

using core::D;
using core::S;

// Plain double arithmetic below rounds each operation to double; the runs (b × t × 2,
// h − t − t1, r × r × π and the sum of the three areas) go through the core helpers, which
// round once at their end.
WeldedHWorkingValues ComputeWeldedH(WeldedHMode mode, const WeldedHDimensions& p) {
  WeldedHWorkingValues v;
  if (mode == WeldedHMode::Symmetric) {
    v.WeldedHFlangeArea = S(core::ProductRun(p.b, p.t, 2));
    v.WeldedHWebArea = S((p.h - p.t * 2) * p.tw);
  } else {
    v.WeldedHFlangeArea = S(p.b * p.t + p.b1 * p.t1);
    v.WeldedHWebArea = S(core::DifferenceRun(p.h, p.t, p.t1) * p.tw);
  }
  v.WeldedHFilletSquare = S(p.r * p.r);
  v.WeldedHFilletCircle = S(core::ProductRun(p.r, p.r, core::Pi) / 4);
  // Four fillets, one on each side of the web at each flange: r × r less a quarter circle.
  const double fillets = (static_cast<double>(v.WeldedHFilletSquare) - v.WeldedHFilletCircle) * 4;
  v.WeldedHArea = S(core::SumRun(v.WeldedHFlangeArea, v.WeldedHWebArea, fillets));
  return v;
}

double WeldedHAreaInCm2(float area) {
  // mm² / 100 → cm²
  return static_cast<double>(core::IntegerPart(area)) / 100;
}

double WeldedHMassPerMetre(float area) {
  // mm² × g/cm³ = g/m; whole grams / 1000 → kg/m
  const double grams = core::ProductRun(area, core::SteelDensity);
  return static_cast<double>(core::IntegerPart(grams)) / 1000;
}

}  // namespace calc
