#include "expr/right_triangle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TriangleCase {
  const char* name;
  bool hypotenuse;  // true: legs a and b given; false: hypotenuse and one leg given
  std::string first;
  std::string second;
  const char* shown;
};

void PrintTo(const TriangleCase& row, std::ostream* os) {
  *os << row.name;
}

class TriangleTest : public testing::TestWithParam<TriangleCase> {};

TEST_P(TriangleTest, ShowsTheThirdSide) {
  const TriangleCase& row = GetParam();
  const std::string shown = row.hypotenuse ? expr::HypotenuseText(row.first, row.second)
                                           : expr::MissingLegText(row.first, row.second);
  EXPECT_EQ(shown, row.shown);
}

const TriangleCase kCases[] = {
    {"Legs3And4", true, "3", "4", "5"},
    {"Legs1And1", true, "1", "1", "1.414"},
    {"LegsPoint3AndPoint4", true, "0.3", "0.4", "0.5"},
    {"EmptyLegShowsTheOther", true, "", "7", "7"},
    {"RootIsRoundedNotCut", true, "2", "3", "3.606"},  // 3605.55… rounds to 3606
    {"NegativeLegCountsAsItsLength", true, "-3", "4", "5"},
    {"LargestThatFitsThirtyTwoBits", true, "2147483.647", "0", "2147483.647"},
    // From here on r × 1000 does not fit 32 bits: the same rounding through 64 bits, never wrapped.
    {"SmallestBeyondThirtyTwoBits", true, "2147483.648", "0", "2147483.648"},
    {"FarBeyondThirtyTwoBits", true, "3000000", "4000000", "5000000"},
    {"InputTooLargeForADouble", true, std::string(400, '9'), "1", ""},
    {"Hypotenuse5Leg3", false, "5", "3", "4"},
    {"Hypotenuse2Leg1", false, "2", "1", "1.732"},
    {"EmptyKnownLeg", false, "13", "", "13"},
    {"EqualHypotenuseAndLeg", false, "1", "1", "0"},
    {"LegLongerThanHypotenuse", false, "3", "5", ""},
    {"EmptyHypotenuse", false, "", "2", ""},
};

INSTANTIATE_TEST_SUITE_P(WorkedTriangles, TriangleTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<TriangleCase>& test) {
                           return std::string(test.param.name);
                         });

}  // namespace
