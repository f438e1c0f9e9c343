#pragma once
// Cold-formed lipped C and Z sections from their sizes in mm: the working areas in mm² and the
// area shown in cm². Their mass per metre is calc::SteelMassPerMetre of the area as shown
// (calc/mass_per_metre.h).

namespace calc {

// Sizes in mm as read from the fields; both sections use the same four.
struct LippedSectionDimensions {
  double h = 0;  // height
  double b = 0;  // flange width
  double c = 0;  // lip length
  double t = 0;  // thickness
};

// The C section's working values in mm², held in single precision: each is stored as soon as it
// is computed and the area reads the stored values, so the last shown digit depends on them.
struct CSectionWorkingValues {
  float CSectionWebArea = 0;     // h × t
  float CSectionLipArea = 0;     // c × t × 2, both lips
  float CSectionFlangeArea = 0;  // b × t × 2, both flanges
  float CSectionCornerArea = 0;  // t × t × 4, the four corner squares
};

// The four working values for these sizes, computed in the order of the members.
CSectionWorkingValues ComputeCSection(const LippedSectionDimensions& sizes);

// Area in cm²: web, lips and flanges each run over its full outside length, so every bend is
// counted twice; taking off the four t × t corner squares counts it once. Rounded to three
// decimals.
double CSectionArea(const CSectionWorkingValues& values);

// The Z section's working values in mm², single precision like the C section's.
struct ZSectionWorkingValues {
  float ZSectionWebArea = 0;     // h × t
  float ZSectionFlangeArea = 0;  // (b − t) × t × 2, both flanges; negative when b < t
  float ZSectionLipArea = 0;     // c × t × 2, both lips
  float ZSectionCornerArea = 0;  // t × t, one corner square
};

// The four working values for these sizes, computed in the order of the members.
ZSectionWorkingValues ComputeZSection(const LippedSectionDimensions& sizes);

// Area in cm²: web + flanges + lips less one corner square, rounded to three decimals. For the same
// sizes it is larger than the C section's area by t².
double ZSectionArea(const ZSectionWorkingValues& values);

}  // namespace calc
