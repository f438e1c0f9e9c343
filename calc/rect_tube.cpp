#include "calc/rect_tube.h"

#include "core/arithmetic.h"
#include "core/number.h"

namespace calc {

using core::S;

RectTubeArea ComputeRectTubeArea(double b1, double b2, double t) {
  RectTubeArea result;
  RectTubeWorkingValues& w = result.working;
  w.RectTubeSide1Area = S(core::ProductRun(b1, t, 2));
  w.RectTubeSide2Area = S(core::ProductRun(b2, t, 2));
  w.RectTubeCornerArea = S(core::ProductRun(t, t, 4));
  // Sum and difference are two operations, each rounded to double (never float arithmetic).
  const double sides = static_cast<double>(w.RectTubeSide1Area) + w.RectTubeSide2Area;
  const double mm2 = sides - w.RectTubeCornerArea;
  result.areaInCm2 = core::CutTo3(mm2 * 10);  // mm² × 10 → cm² × 1000
  return result;
}

}  // namespace calc
