#pragma once
// Round bar, round tube and T section from their dimensions in mm: the working areas in mm² and
// the area in cm². Each function returning a double gives the value a field shows (write it with
// core::NumberToText). Their mass per metre comes from the area as shown, through
// calc/mass_per_metre.h.

namespace calc {

// Area in cm² of a round bar of diameter d (mm), πd²/4 rounded to three decimals.
double RoundBarArea(double d);

// The round tube's working values, held in single precision: each is stored as soon as it is
// computed and every later step reads the stored value, so the last shown digit depends on it.
struct RoundTubeWorkingValues {
  float RoundTubeOuterArea = 0;    // mm², the full circle of diameter D
  float RoundTubeInnerRadius = 0;  // mm, D/2 − t; negative when t > D/2
  float RoundTubeInnerArea = 0;    // mm², π × inner radius²
};

// The three working values for outside diameter d and wall t (mm), in the order of the members.
// The wall is not checked against the diameter: a negative inner radius still counts squared.
RoundTubeWorkingValues ComputeRoundTube(double d, double t);

// Area in cm² of the tube: outer less inner area, rounded to three decimals.
double RoundTubeArea(const RoundTubeWorkingValues& values);

// T section sizes in mm as read from the fields.
struct TSectionDimensions {
  double h = 0;   // overall depth, flange included
  double b = 0;   // across the flange
  double tw = 0;  // web
  double t = 0;   // flange
  double r = 0;   // fillet between web and flange
};

// The T section's working values in mm², held in single precision like the round tube's.
struct TSectionWorkingValues {
  float TSectionFlangeArea = 0;   // b × t
  float TSectionWebArea = 0;      // h × tw, the web over the full height
  float TSectionOverlapArea = 0;  // t × tw, counted in both flange and web
  float TSectionFilletArea = 0;   // r² − πr²/4, one of the two fillets
};

// The four working values for these sizes, computed in the order of the members.
TSectionWorkingValues ComputeTSection(const TSectionDimensions& sizes);

// Area in cm²: flange + web − overlap + two fillets, rounded to three decimals.
double TSectionArea(const TSectionWorkingValues& values);

}  // namespace calc
