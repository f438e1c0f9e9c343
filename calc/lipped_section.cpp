#include "calc/lipped_section.h"

#include "core/arithmetic.h"
#include "core/number.h"

namespace calc {

using core::ProductRun;
using core::S;

// Plain double arithmetic rounds each operation to double; the runs (c × t × 2, b × t × 2,
// t × t × 4 and the sum of three areas) round once at their end.

CSectionWorkingValues ComputeCSection(const LippedSectionDimensions& p) {
  CSectionWorkingValues v;
  v.CSectionWebArea = S(p.h * p.t);
  v.CSectionLipArea = S(ProductRun(p.c, p.t, 2));
  v.CSectionFlangeArea = S(ProductRun(p.b, p.t, 2));
  v.CSectionCornerArea = S(ProductRun(p.t, p.t, 4));
  return v;
}

double CSectionArea(const CSectionWorkingValues& v) {
  double a = core::SumRun(v.CSectionWebArea, v.CSectionLipArea, v.CSectionFlangeArea);
  a = a - v.CSectionCornerArea;
  return core::CutTo3(a * 10);  // mm² × 10 → thousandths of cm²
}

ZSectionWorkingValues ComputeZSection(const LippedSectionDimensions& p) {
  ZSectionWorkingValues v;
  v.ZSectionWebArea = S(p.h * p.t);
  // The flange is measured from the web face: its width less the thickness.
  const double w = p.b - p.t;
  v.ZSectionFlangeArea = S(ProductRun(w, p.t, 2));
  v.ZSectionLipArea = S(ProductRun(p.c, p.t, 2));
  v.ZSectionCornerArea = S(p.t * p.t);
  return v;
}

double ZSectionArea(const ZSectionWorkingValues& v) {
  double a = core::SumRun(v.ZSectionWebArea, v.ZSectionFlangeArea, v.ZSectionLipArea);
  a = a - v.ZSectionCornerArea;
  return core::CutTo3(a * 10);
}

}  // namespace calc
