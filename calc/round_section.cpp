#include "calc/round_section.h"

#include "core/arithmetic.h"
#include "core/number.h"

namespace calc {

using core::S;

// Plain double arithmetic below rounds each operation to double; the runs go through the core
// helpers, which round once at their end. The order of the operations is part of the result.

double RoundBarArea(double d) {
  double a = d * core::Pi;
  a = a / 2;
  a = a * d;
  a = a / 2;
  return core::CutTo3(a * 10);  // mm² × 10 → thousandths of cm²
}

RoundTubeWorkingValues ComputeRoundTube(double d, double t) {
  RoundTubeWorkingValues v;
  double a = d / 2;
  a = a * d;
  a = a / 2;
  a = a * core::Pi;
  v.RoundTubeOuterArea = S(a);
  v.RoundTubeInnerRadius = S(d / 2 - t);
  const float ri = v.RoundTubeInnerRadius;
  v.RoundTubeInnerArea = S(core::ProductRun(ri, ri, core::Pi));
  return v;
}

double RoundTubeArea(const RoundTubeWorkingValues& v) {
  const double area = static_cast<double>(v.RoundTubeOuterArea) - v.RoundTubeInnerArea;
  return core::CutTo3(area * 10);
}

TSectionWorkingValues ComputeTSection(const TSectionDimensions& p) {
  TSectionWorkingValues v;
  v.TSectionFlangeArea = S(p.b * p.t);
  v.TSectionWebArea = S(p.h * p.tw);
  v.TSectionOverlapArea = S(p.t * p.tw);
  // A fillet fills the r × r corner outside the quarter circle of radius r.
  const double square = p.r * p.r;
  const double quarterCircle = core::ProductRun(p.r, p.r, core::Pi) / 4;
  v.TSectionFilletArea = S(square - quarterCircle);
  return v;
}

double TSectionArea(const TSectionWorkingValues& v) {
  double a = static_cast<double>(v.TSectionFlangeArea) + v.TSectionWebArea;
  a = a - v.TSectionOverlapArea;
  a = core::SumRun(a, v.TSectionFilletArea, v.TSectionFilletArea);
  return core::CutTo3(a * 10);
}

}  // namespace calc
