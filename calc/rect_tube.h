#pragma once
// Rectangular hollow section with sharp corners from its outer sides b1, b2 and wall t (mm): the
// working areas in mm² and the area in cm². Its mass per metre is calc::MassPerMetreAtDensity
// of the area as shown.

namespace calc {

// The page's working values in mm², held in single precision: the area is formed from the
// stored values, so their rounding can decide the last shown digit.
struct RectTubeWorkingValues {
  float RectTubeSide1Area = 0;   // b1 × t × 2
  float RectTubeSide2Area = 0;   // b2 × t × 2
  float RectTubeCornerArea = 0;  // t × t × 4, the corner squares both side terms count
};

struct RectTubeArea {
  RectTubeWorkingValues working;
  double areaInCm2 = 0;  // rounded to three decimals, as the area field shows it
};

// The working values in the order of the members, then the area from them.
RectTubeArea ComputeRectTubeArea(double b1, double b2, double t);

}  // namespace calc
