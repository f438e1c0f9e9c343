#pragma once
// Welded H section built up from plates: the working areas in mm², then the area in cm² and the
// steel mass in kg/m, both truncated where every other section rounds.

namespace calc {

enum class WeldedHMode {
  Symmetric,   // two equal flanges b × t
  Asymmetric,  // top flange b × t, bottom flange b1 × t1
};

// Plate sizes in mm as read from the fields; b1 and t1 count only in asymmetric mode.
struct WeldedHDimensions {
  double h = 0;   // section height
  double b = 0;   // flange width (top flange)
  double tw = 0;  // web thickness
  double t = 0;   // flange thickness (top flange)
  double r = 0;   // fillet radius
  double b1 = 0;  // bottom flange width
  double t1 = 0;  // bottom flange thickness
};

// The page's working values in mm², held in single precision: each is stored as soon as it is
// computed and every later step reads the stored value, so the last shown digit depends on it.
struct WeldedHWorkingValues {
  float WeldedHFlangeArea = 0;
  float WeldedHWebArea = 0;
  float WeldedHFilletSquare = 0;  // r × r
  float WeldedHFilletCircle = 0;  // π × r × r / 4
  float WeldedHArea = 0;          // the whole section
};

// The five working values for these plates, computed in the order of the members.
WeldedHWorkingValues ComputeWeldedH(WeldedHMode mode, const WeldedHDimensions& plates);

// The area shown in cm²: whole mm² / 100, so at most two decimals, truncated.
double WeldedHAreaInCm2(float area);

// The mass per metre in kg/m from the single-precision area in mm², truncated to three decimals.
double WeldedHMassPerMetre(float area);

}  // namespace calc
