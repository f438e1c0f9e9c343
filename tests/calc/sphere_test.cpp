#include "calc/sphere.h"

#include <gtest/gtest.h>

#include <string>

#include "core/number.h"

namespace {

using calc::HollowSphereRadii;
using core::NumberToText;

constexpr double kSteel = 7.85;      // g/cm³
constexpr double kAluminium = 2.71;  // g/cm³

// ---- Solid sphere ----

struct SolidSphereCase {
  const char* name;
  double diameter;  // mm
  double density;   // g/cm³
  float radius;     // mm, exact single-precision value
  const char* volumeText;
  const char* massText;
};

const SolidSphereCase kSolidCases[] = {
    {"D100Steel", 100, kSteel, 50, "523.599", "4.11"},
    {"D100Aluminium", 100, kAluminium, 50, "523.599", "1.419"},
    // 166.65 is not exact in single precision; with the radius in double the volume would be
    // 19386.73.
    {"D333_3SinglePrecisionRadius", 333.3, kSteel, 166.64999389648438f, "19386.728", "152.186"},
    // a × a × a × 4π is one run: rounding each product to double would show
    // 235869113832.326.
    {"VolumeIsOneRun", 76658, kSteel, 38329, "235869113832.327", "1851572543.584"},
    // The mass divides by 3000000 before it multiplies by the density: the other order would
    // show 2785865164.095.
    {"MassDividesBeforeTheDensity", 87841, kSteel, 43920.5f, "354887282050.255", "2785865164.094"},
    {"Empty", 0, kSteel, 0, "0", "0"},
    {"NegativeDiameter", -100, kSteel, -50, "-523.599", "-4.11"},
};

class SolidSphereTest : public testing::TestWithParam<SolidSphereCase> {};

TEST_P(SolidSphereTest, VolumeAndMassFromTheStoredRadius) {
  const SolidSphereCase& c = GetParam();
  const float radius = calc::SolidSphereRadius(c.diameter);
  EXPECT_EQ(radius, c.radius);
  EXPECT_EQ(NumberToText(calc::SolidSphereVolume(radius)), c.volumeText);
  EXPECT_EQ(NumberToText(calc::SolidSphereMass(radius, c.density)), c.massText);
}

INSTANTIATE_TEST_SUITE_P(Examples, SolidSphereTest, testing::ValuesIn(kSolidCases),
                         [](const auto& row) { return std::string(row.param.name); });

// ---- Hollow sphere ----

struct HollowSphereCase {
  const char* name;
  double diameter;  // mm
  double wall;      // mm
  double density;   // g/cm³
  HollowSphereRadii expected;
  const char* volumeText;
  const char* massText;
};

const HollowSphereCase kHollowCases[] = {
    {"D100Wall10Steel", 100, 10, kSteel, {50, 40}, "255.516", "2.006"},
    {"D100Wall10Aluminium", 100, 10, kAluminium, {50, 40}, "255.516", "0.692"},
    {"FirstKeystrokeOfSixty", 100, 6, kSteel, {50, 44}, "166.781", "1.309"},
    // A wall of half the diameter gives the solid sphere.
    {"WallEqualToRadius", 100, 50, kSteel, {50, 0}, "523.599", "4.11"},
    {"WallEqualToRadiusNotExactInSingle",
     100.6,
     50.3,
     kSteel,
     {50.29999923706055f, 0},
     "533.08",
     "4.185"},
    // A new diameter clears the wall: nothing is left between the two spheres.
    {"WallCleared", 100, 0, kSteel, {50, 50}, "0", "0"},
    {"Empty", 0, 0, kSteel, {}, "0", "0"},
    // A negative diameter gives negative radii, stored as they come.
    {"DiameterMinusOneWallCleared", -1, 0, kSteel, {-0.5f, -0.5f}, "0", "0"},
};

class HollowSphereTest : public testing::TestWithParam<HollowSphereCase> {};

TEST_P(HollowSphereTest, VolumeAndMassFromTheStoredRadii) {
  const HollowSphereCase& c = GetParam();
  const HollowSphereRadii radii = calc::ComputeHollowSphereRadii(c.diameter, c.wall);
  EXPECT_EQ(radii.HollowSphereRadius, c.expected.HollowSphereRadius);
  EXPECT_EQ(radii.HollowSphereInnerRadius, c.expected.HollowSphereInnerRadius);
  EXPECT_EQ(NumberToText(calc::HollowSphereVolume(radii)), c.volumeText);
  EXPECT_EQ(NumberToText(calc::HollowSphereMass(radii, c.density)), c.massText);
}

INSTANTIATE_TEST_SUITE_P(Examples, HollowSphereTest, testing::ValuesIn(kHollowCases),
                         [](const auto& row) { return std::string(row.param.name); });

// A wall of half the diameter shows exactly what the solid sphere of that diameter shows.
TEST(HollowSphere, WallOfHalfTheDiameterMatchesTheSolidSphere) {
  for (const double diameter : {100.0, 100.6, 333.3}) {
    SCOPED_TRACE(diameter);
    const HollowSphereRadii radii = calc::ComputeHollowSphereRadii(diameter, diameter / 2);
    const float solid = calc::SolidSphereRadius(diameter);
    EXPECT_EQ(NumberToText(calc::HollowSphereVolume(radii)),
              NumberToText(calc::SolidSphereVolume(solid)));
    EXPECT_EQ(NumberToText(calc::HollowSphereMass(radii, kSteel)),
              NumberToText(calc::SolidSphereMass(solid, kSteel)));
  }
}

// ---- Wall check ----

struct WallCheckCase {
  const char* name;
  double storedDiameter;  // mm, the diameter whose half the page stored last
  double wall;            // mm
  bool refused;
};

const WallCheckCase kWallCases[] = {
    {"WallEqualToRadius", 100, 50, false},
    {"WallEqualToRadiusNotExactInSingle", 100.6, 50.3, false},
    {"WallBelowRadius", 100, 6, false},
    {"WallJustOverRadius", 100, 50.0001, true},
    {"WallOverRadius", 100, 60, true},
    {"EmptyWallAgainstZeroRadius", 0, 0, false},
    // The diameter goes from -1 to -12: clearing the wall checks 0 against the radius -0.5 still
    // stored from -1.
    {"EmptyWallAgainstNegativeRadius", -1, 0, true},
};

class WallCheckTest : public testing::TestWithParam<WallCheckCase> {};

TEST_P(WallCheckTest, RefusesOnlyAWallThickerThanTheStoredRadius) {
  const WallCheckCase& c = GetParam();
  const float radius = calc::ComputeHollowSphereRadii(c.storedDiameter, 0).HollowSphereRadius;
  EXPECT_EQ(calc::HollowSphereWallExceedsRadius(c.wall, radius), c.refused);
}

INSTANTIATE_TEST_SUITE_P(Cases, WallCheckTest, testing::ValuesIn(kWallCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Why the wall is put into single precision first: the stored radius of 100.6 is 50.29999924,
// and the double 50.3 exceeds it by more than the tolerance.
TEST(HollowSphereWallExceedsRadius, ComparesInSinglePrecision) {
  const float radius = calc::ComputeHollowSphereRadii(100.6, 0).HollowSphereRadius;
  EXPECT_TRUE(core::IsGreater(50.3, radius));
  EXPECT_FALSE(calc::HollowSphereWallExceedsRadius(50.3, radius));
}

}  // namespace
