#include "calc/welded_h.h"

#include <gtest/gtest.h>

#include <string>

#include "core/number.h"

namespace {

using calc::WeldedHDimensions;
using calc::WeldedHMode;
using calc::WeldedHWorkingValues;

struct WeldedHCase {
  const char* name;
  WeldedHMode mode;
  WeldedHDimensions plates;
  WeldedHWorkingValues expected;  // mm², exact single-precision values
  const char* areaText;           // cm²
  const char* massPerMetreText;   // kg/m
};

constexpr auto kSymmetric = WeldedHMode::Symmetric;
constexpr auto kAsymmetric = WeldedHMode::Asymmetric;

// Plates in mm; a field left empty reads as 0.
const WeldedHCase kCases[] = {
    {"Symmetric200x100",
     kSymmetric,
     {.h = 200, .b = 100, .tw = 6, .t = 8, .r = 10},
     {1600, 1104, 100, 78.53981781005859375f, 2789.8408203125f},
     "27.89",
     "21.9"},
    // Symmetric mode leaves the bottom flange out even where b1 and t1 hold values.
    {"SymmetricIgnoresBottomFlange",
     kSymmetric,
     {.h = 200, .b = 100, .tw = 6, .t = 8, .r = 10, .b1 = 200, .t1 = 12},
     {1600, 1104, 100, 78.53981781005859375f, 2789.8408203125f},
     "27.89",
     "21.9"},
    {"Asymmetric300",
     kAsymmetric,
     {.h = 300, .b = 150, .tw = 8, .t = 10, .r = 13, .b1 = 200, .t1 = 12},
     {3900, 2224, 169, 132.7322845458984375f, 6269.07080078125f},
     "62.69",
     "49.212"},
    {"AsymmetricWithoutBottomFlange",
     kAsymmetric,
     {.h = 300, .b = 150, .tw = 8, .t = 10, .r = 13},
     {1500, 2320, 169, 132.7322845458984375f, 3965.07080078125f},
     "39.65",
     "31.125"},
    // The single-precision area decides the last digit: in double it would give 70.016.
    {"Symmetric400x200",
     kSymmetric,
     {.h = 400, .b = 200, .tw = 8, .t = 14, .r = 20},
     {5600, 2976, 400, 314.159271240234375f, 8919.36328125f},
     "89.19",
     "70.017"},
    {"WebNegativeWhenHeightBelowTwoFlanges",
     kSymmetric,
     {.h = 10, .b = 100, .tw = 6, .t = 8},
     {1600, -36, 0, 0, 1564},
     "15.64",
     "12.277"},
    {"NegativeArea",
     kSymmetric,
     {.h = 0, .b = 10, .tw = 30, .t = 10, .r = 0},
     {200, -600, 0, 0, -400},
     "-4",
     "-3.14"},
    {"AllEmptySymmetric", kSymmetric, {}, {}, "0", "0"},
    {"AllEmptyAsymmetric", kAsymmetric, {}, {}, "0", "0"},
};

class WeldedHTest : public testing::TestWithParam<WeldedHCase> {};

TEST_P(WeldedHTest, WorkingValuesAreTheStoredSinglePrecisionSteps) {
  const WeldedHCase& c = GetParam();
  const WeldedHWorkingValues v = calc::ComputeWeldedH(c.mode, c.plates);
  EXPECT_EQ(v.WeldedHFlangeArea, c.expected.WeldedHFlangeArea);
  EXPECT_EQ(v.WeldedHWebArea, c.expected.WeldedHWebArea);
  EXPECT_EQ(v.WeldedHFilletSquare, c.expected.WeldedHFilletSquare);
  EXPECT_EQ(v.WeldedHFilletCircle, c.expected.WeldedHFilletCircle);
  EXPECT_EQ(v.WeldedHArea, c.expected.WeldedHArea);
}

TEST_P(WeldedHTest, ShownAreaAndMassPerMetreComeFromTheSinglePrecisionArea) {
  const WeldedHCase& c = GetParam();
  const float area = calc::ComputeWeldedH(c.mode, c.plates).WeldedHArea;
  EXPECT_EQ(core::NumberToText(calc::WeldedHAreaInCm2(area)), c.areaText);
  EXPECT_EQ(core::NumberToText(calc::WeldedHMassPerMetre(area)), c.massPerMetreText);
}

INSTANTIATE_TEST_SUITE_P(WorkedSections, WeldedHTest, testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

// The area is truncated to whole mm², never rounded up: 2789.84 mm² is 27.89 cm², and 99.99 mm² is
// 0.99 cm², not 1.
TEST(WeldedHAreaInCm2, TruncatesToWholeSquareMillimetres) {
  EXPECT_EQ(core::NumberToText(calc::WeldedHAreaInCm2(99.99f)), "0.99");
  EXPECT_EQ(core::NumberToText(calc::WeldedHAreaInCm2(1234.999f)), "12.34");
  EXPECT_EQ(core::NumberToText(calc::WeldedHAreaInCm2(-1234.999f)), "-12.34");
}

// mm² × 7.85 g/cm³ gives g/m, truncated to whole grams: the shown 27.89 cm² would give 21.893 kg/m,
// the working area gives 21.9.
TEST(WeldedHMassPerMetre, TruncatesToWholeGramsPerMetre) {
  EXPECT_EQ(core::NumberToText(calc::WeldedHMassPerMetre(2789.0f)), "21.893");
  EXPECT_EQ(core::NumberToText(calc::WeldedHMassPerMetre(127.38f)), "0.999");
}

}  // namespace
