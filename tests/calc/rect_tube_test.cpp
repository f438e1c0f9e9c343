#include "calc/rect_tube.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "calc/mass_per_metre.h"
#include "core/number.h"
#include "tests/calc/shown_chain.h"

namespace {

using calc::RectTubeWorkingValues;
using calc_test::ShownTotal;
using core::NumberToText;
using core::TextToNumber;

// Field texts as typed (an empty field reads as 0) and the texts the three result fields show.
struct RectTubeCase {
  const char* name;
  const char* b1;
  const char* b2;
  const char* t;
  const char* density;
  const char* length;
  RectTubeWorkingValues expected;  // mm², exact single-precision values
  const char* areaText;            // cm²
  const char* massPerMetreText;    // kg/m
  const char* totalText;           // kg
};

void PrintTo(const RectTubeCase& c, std::ostream* os) {
  *os << c.name;
}

const RectTubeCase kCases[] = {
    // 8917.6 g/m goes to the nearest gram; truncating would show 8.917 and 53.502.
    {"Tube100x50x4", "100", "50", "4", "7.85", "6", {800, 400, 64}, "11.36", "8.918", "53.508"},
    {"Tube100x100x5", "100", "100", "5", "7.85", "6", {1000, 1000, 100}, "19", "14.915", "89.49"},
    // The stored 452.1 is 452.100006103515625, so x = 5946.00006103515625; with the partial
    // areas in double it would be 5945.999999999999, which truncation would show
    // as 5.945.
    {"SinglePrecisionSide",
     "150.7",
     "50.5",
     "1.5",
     "7.85",
     "",
     {452.100006103515625f, 151.5f, 9},
     "5.946",
     "4.668",
     "0"},
    // The exact area, 61.95 mm² = 0.6195 cm², lies halfway between 0.619 and 0.62. The stored
    // side 39.2 lies a little above 39.2 and tips it to 0.62; with the partial areas in double
    // it falls a little below and shows 0.619.
    {"SinglePrecisionDecidesAHalf",
     "10",
     "11.2",
     "1.75",
     "7.85",
     "",
     {35, 39.200000762939453125f, 12.25f},
     "0.62",
     "0.487",
     "0"},
    // The area shows 3.468 of 3.4684 cm²; the mass per metre of the shown area is 2.722, the
    // uncut area would give 2.723.
    {"MassFromShownArea",
     "50",
     "30",
     "2.3",
     "7.85",
     "6",
     {230, 138, 21.159999847412109375f},
     "3.468",
     "2.722",
     "16.332"},
    // 1.5 × 7.85 × 100 as one run; multiplying in doubles step by step would show 1.177.
    {"MassPerMetreIsOneRun", "28", "25", "1.5", "7.85", "", {84, 75, 9}, "1.5", "1.178", "0"},
    {"OnlyThicknessTyped", "", "", "4", "7.85", "6", {0, 0, 64}, "-0.64", "-0.502", "-3.012"},
    {"OtherDensity", "100", "50", "4", "7.2", "6", {800, 400, 64}, "11.36", "8.179", "49.074"},
    {"OnlyHeightTyped", "100", "", "", "7.85", "", {0, 0, 0}, "0", "0", "0"},
    {"NegativeWall",
     "100",
     "50",
     "-4",
     "7.85",
     "6",
     {-800, -400, 64},
     "-12.64",
     "-9.922",
     "-59.532"},
};

class RectTubeTest : public testing::TestWithParam<RectTubeCase> {};

TEST_P(RectTubeTest, WorkingValuesAreTheStoredSinglePrecisionSteps) {
  const RectTubeCase& c = GetParam();
  const RectTubeWorkingValues w =
      calc::ComputeRectTubeArea(TextToNumber(c.b1), TextToNumber(c.b2), TextToNumber(c.t)).working;
  EXPECT_EQ(w.RectTubeSide1Area, c.expected.RectTubeSide1Area);
  EXPECT_EQ(w.RectTubeSide2Area, c.expected.RectTubeSide2Area);
  EXPECT_EQ(w.RectTubeCornerArea, c.expected.RectTubeCornerArea);
}

// Each step reads the previous result back from its field text, as the page's change chain does.
TEST_P(RectTubeTest, AreaMassPerMetreAndTotalChainThroughTheFields) {
  const RectTubeCase& c = GetParam();
  const std::string areaText = NumberToText(
      calc::ComputeRectTubeArea(TextToNumber(c.b1), TextToNumber(c.b2), TextToNumber(c.t))
          .areaInCm2);
  EXPECT_EQ(areaText, c.areaText);
  const std::string massText =
      NumberToText(calc::MassPerMetreAtDensity(TextToNumber(areaText), TextToNumber(c.density)));
  EXPECT_EQ(massText, c.massPerMetreText);
  EXPECT_EQ(ShownTotal(massText, TextToNumber(c.length)), c.totalText);
}

INSTANTIATE_TEST_SUITE_P(WorkedTubes, RectTubeTest, testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

// Rails: the stored mass-per-metre text of the chosen row goes straight into the total.
struct RailCase {
  const char* name;
  const char* massPerMetre;  // kg/m, as the rail table stores it
  const char* length;        // m
  const char* totalText;     // kg
};

void PrintTo(const RailCase& c, std::ostream* os) {
  *os << c.name;
}

const RailCase kRailCases[] = {
    {"Light5", "5.03", "6", "30.18"},
    {"QU70", "52.8", "12.5", "660"},
    {"Heavy33", "33.286", "12", "399.432"},
    {"LengthEmpty", "5.03", "", "0"},
};

class RailTotalTest : public testing::TestWithParam<RailCase> {};

TEST_P(RailTotalTest, TotalFromStoredMassPerMetre) {
  const RailCase& c = GetParam();
  EXPECT_EQ(ShownTotal(c.massPerMetre, TextToNumber(c.length)), c.totalText);
}

INSTANTIATE_TEST_SUITE_P(WorkedRails, RailTotalTest, testing::ValuesIn(kRailCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
