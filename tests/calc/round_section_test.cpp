#include "calc/round_section.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/mass_per_metre.h"
#include "tests/calc/shown_chain.h"

namespace {

using calc::RoundTubeWorkingValues;
using calc::TSectionDimensions;
using calc::TSectionWorkingValues;
using calc_test::ReadBack;
using calc_test::Shown;
using calc_test::ShownTotal;

constexpr double kSteel = 7.85;      // g/cm³
constexpr double kAluminium = 2.71;  // g/cm³

// ---- Round bar ----

struct RoundBarCase {
  const char* name;
  double d;        // mm
  double density;  // g/cm³
  const char* areaText;
  const char* massPerMetreText;
  const char* totalText;  // for 6 m
};

const RoundBarCase kRoundBarCases[] = {
    // The mass per metre comes from the area as shown: the exact area 12.56637 would give 9.865.
    {"D40Steel", 40, kSteel, "12.566", "9.864", "59.184"},
    {"D40Aluminium", 40, kAluminium, "12.566", "3.405", "20.43"},
    // Rounded to nearest; truncating would show 3.141, 2.465, 14.79.
    {"D20RoundsToNearest", 20, kSteel, "3.142", "2.466", "14.796"},
    {"Empty", 0, kSteel, "0", "0", "0"},
    // The diameter enters squared, so its sign is lost.
    {"NegativeDiameter", -20, kSteel, "3.142", "2.466", "14.796"},
};

class RoundBarTest : public testing::TestWithParam<RoundBarCase> {};

TEST_P(RoundBarTest, AreaMassPerMetreAndTotalAsShown) {
  const RoundBarCase& c = GetParam();
  const std::string area = Shown(calc::RoundBarArea(c.d));
  const std::string massPerMetre = Shown(calc::MassPerMetreAtDensity(ReadBack(area), c.density));
  EXPECT_EQ(area, c.areaText);
  EXPECT_EQ(massPerMetre, c.massPerMetreText);
  EXPECT_EQ(ShownTotal(massPerMetre, 6), c.totalText);
}

INSTANTIATE_TEST_SUITE_P(Examples, RoundBarTest, testing::ValuesIn(kRoundBarCases),
                         [](const auto& row) { return std::string(row.param.name); });

// ---- Round tube ----

struct RoundTubeCase {
  const char* name;
  double d;                         // outside diameter, mm
  double t;                         // wall, mm
  double density;                   // g/cm³
  RoundTubeWorkingValues expected;  // exact single-precision values
  const char* areaText;
  const char* massPerMetreText;
  const char* totalText;  // for 6 m
};

const RoundTubeCase kRoundTubeCases[] = {
    {"D89t6Steel",
     89,
     6,
     kSteel,
     {6221.138671875f, 38.5f, 4656.62548828125f},
     "15.645",
     "12.281",
     "73.686"},
    // Rounded to nearest; truncating would show 4.239 and 25.434.
    {"D89t6Aluminium",
     89,
     6,
     kAluminium,
     {6221.138671875f, 38.5f, 4656.62548828125f},
     "15.645",
     "4.24",
     "25.44"},
    // The single-precision areas differ by exactly 710 mm²; in double they differ by 709.99994.
    {"D115t2SinglePrecisionAreas",
     115,
     2,
     kSteel,
     {10386.890625f, 55.5f, 9676.890625f},
     "7.1",
     "5.573",
     "33.438"},
    // A wall thicker than the radius gives a negative inner radius whose square still counts.
    {"WallThickerThanRadius",
     100,
     60,
     kSteel,
     {7853.9814453125f, -10, 314.159271240234375f},
     "75.398",
     "59.187",
     "355.122"},
    {"DiameterEmpty", 0, 5, kSteel, {0, -5, 78.53981781005859375f}, "-0.785", "-0.616", "-3.696"},
    {"Empty", 0, 0, kSteel, {}, "0", "0", "0"},
};

class RoundTubeTest : public testing::TestWithParam<RoundTubeCase> {};

TEST_P(RoundTubeTest, WorkingValuesAreTheStoredSinglePrecisionSteps) {
  const RoundTubeCase& c = GetParam();
  const RoundTubeWorkingValues v = calc::ComputeRoundTube(c.d, c.t);
  EXPECT_EQ(v.RoundTubeOuterArea, c.expected.RoundTubeOuterArea);
  EXPECT_EQ(v.RoundTubeInnerRadius, c.expected.RoundTubeInnerRadius);
  EXPECT_EQ(v.RoundTubeInnerArea, c.expected.RoundTubeInnerArea);
}

TEST_P(RoundTubeTest, AreaMassPerMetreAndTotalAsShown) {
  const RoundTubeCase& c = GetParam();
  const std::string area = Shown(calc::RoundTubeArea(calc::ComputeRoundTube(c.d, c.t)));
  const std::string massPerMetre = Shown(calc::MassPerMetreAtDensity(ReadBack(area), c.density));
  EXPECT_EQ(area, c.areaText);
  EXPECT_EQ(massPerMetre, c.massPerMetreText);
  EXPECT_EQ(ShownTotal(massPerMetre, 6), c.totalText);
}

INSTANTIATE_TEST_SUITE_P(Examples, RoundTubeTest, testing::ValuesIn(kRoundTubeCases),
                         [](const auto& row) { return std::string(row.param.name); });

// ---- T section ----

struct TSectionCase {
  const char* name;
  TSectionDimensions sizes;
  TSectionWorkingValues expected;  // exact single-precision values
  const char* areaText;
  const char* massPerMetreText;
  const char* totalText;  // for 6 m
};

// r² − πr²/4 for r = 13, in single precision.
constexpr float kFillet13 = 36.2677116394043f;

const TSectionCase kTSectionCases[] = {
    // 4571.535 mm²; 45.715 × 785 = 35886.275 before rounding.
    {"T125x250",
     {.h = 125, .b = 250, .tw = 9, .t = 14, .r = 13},
     {3500, 1125, 126, kFillet13},
     "45.715",
     "35.886",
     "215.316"},
    // Rounded to nearest; truncating would show 24.935 and 149.61.
    {"T100x200RoundsToNearest",
     {.h = 100, .b = 200, .tw = 8, .t = 12, .r = 13},
     {2400, 800, 96, kFillet13},
     "31.765",
     "24.936",
     "149.616"},
    {"NoRootRadius",
     {.h = 125, .b = 250, .tw = 9, .t = 14, .r = 0},
     {3500, 1125, 126, 0},
     "44.99",
     "35.317",
     "211.902"},
    {"Empty", {}, {}, "0", "0", "0"},
};

class TSectionTest : public testing::TestWithParam<TSectionCase> {};

TEST_P(TSectionTest, WorkingValuesAreTheStoredSinglePrecisionSteps) {
  const TSectionCase& c = GetParam();
  const TSectionWorkingValues v = calc::ComputeTSection(c.sizes);
  EXPECT_EQ(v.TSectionFlangeArea, c.expected.TSectionFlangeArea);
  EXPECT_EQ(v.TSectionWebArea, c.expected.TSectionWebArea);
  EXPECT_EQ(v.TSectionOverlapArea, c.expected.TSectionOverlapArea);
  EXPECT_EQ(v.TSectionFilletArea, c.expected.TSectionFilletArea);
}

TEST_P(TSectionTest, AreaMassPerMetreAndTotalAsShown) {
  const TSectionCase& c = GetParam();
  const std::string area = Shown(calc::TSectionArea(calc::ComputeTSection(c.sizes)));
  const std::string massPerMetre = Shown(calc::SteelMassPerMetre(ReadBack(area)));
  EXPECT_EQ(area, c.areaText);
  EXPECT_EQ(massPerMetre, c.massPerMetreText);
  EXPECT_EQ(ShownTotal(massPerMetre, 6), c.totalText);
}

INSTANTIATE_TEST_SUITE_P(Examples, TSectionTest, testing::ValuesIn(kTSectionCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
