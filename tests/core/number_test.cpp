#include "core/number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/arithmetic.h"

namespace {

using core::CutTo3;
using core::NumberToText;
using core::TextToNumber;

// The total-mass formula every length field uses: kg/m × m × 1000 as one run, rounded to grams.
std::string TotalMassText(double massPerMetre, double length) {
  return NumberToText(CutTo3(core::ProductRun(massPerMetre, length, 1000)));
}

TEST(TotalMass, FollowsTheExtendedPrecisionRun) {
  EXPECT_EQ(TotalMassText(8.917, 6), "53.502");  // plain double arithmetic would give 53.501
  EXPECT_EQ(TotalMassText(8.917, -2), "-17.834");
  EXPECT_EQ(TotalMassText(21.4, 6), "128.4");  // x = 128399.99999999999, rounded, not truncated
  EXPECT_EQ(TotalMassText(0, 0), "0");
  EXPECT_EQ(TotalMassText(8.917, 0), "0");
}

TEST(TotalMass, TinyNegativeShowsZeroNeverMinusZero) {
  EXPECT_EQ(TotalMassText(-1e-9, 1), "0");
  EXPECT_EQ(NumberToText(-0.0), "0");
  EXPECT_EQ(NumberToText(CutTo3(-0.4)), "0");
}

TEST(CutTo3, RoundsHalfToEvenThroughA64BitInteger) {
  EXPECT_EQ(CutTo3(9312.5), 9.312);
  EXPECT_EQ(CutTo3(9313.5), 9.314);
  EXPECT_EQ(CutTo3(-17834.0), -17.834);
  EXPECT_EQ(CutTo3(1e300), 1e297);  // beyond 2^63 the value is already whole
  EXPECT_TRUE(std::isnan(CutTo3(std::nan(""))));
}

struct TextCase {
  const char* name;
  const char* text;
  double value;
};

class TextToNumberTest : public testing::TestWithParam<TextCase> {};

TEST_P(TextToNumberTest, ReadsTheLeadingPlainNumber) {
  EXPECT_EQ(TextToNumber(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextToNumberTest,
    testing::Values(TextCase{"Empty", "", 0}, TextCase{"LoneMinus", "-", 0},
                    TextCase{"LonePoint", ".", 0}, TextCase{"LeadingPoint", ".5", 0.5},
                    TextCase{"TrailingPoint", "5.", 5}, TextCase{"TwoPoints", "1.2.3", 1.2},
                    TextCase{"TrailingGarbage", "3))", 3}, TextCase{"NoExponent", "1e5", 1},
                    TextCase{"LeadingBlanks", "  42", 42}, TextCase{"Plus", "+7", 7},
                    TextCase{"Negative", "-2.5", -2.5}, TextCase{"Letters", "abc", 0},
                    TextCase{"Chinese", "钢", 0}, TextCase{"Fraction", "8.917", 8.917}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(TextToNumber, HugeAndLongTextsNeverFail) {
  EXPECT_EQ(TextToNumber(std::string(400, '9')), std::numeric_limits<double>::infinity());
  EXPECT_EQ(TextToNumber("-" + std::string(400, '9')), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(TextToNumber("0." + std::string(100000, '0') + "1"), 0.0);
  EXPECT_EQ(TextToNumber(std::string(1, '\0') + "5"), 0.0);
}

TEST(NumberToText, RoundTripsAwkwardDoubles) {
  for (double value : {0.1 + 0.2, 1e-7, 123456789.123, 9007199254740994.0, -0.001, 1e22, 5e-324,
                       std::numeric_limits<double>::max()}) {
    const std::string text = NumberToText(value);
    EXPECT_EQ(TextToNumber(text), value) << text;
    EXPECT_EQ(text.find_first_of("eE+"), std::string::npos) << text;
  }
  EXPECT_EQ(NumberToText(0.1 + 0.2), "0.30000000000000004");
  EXPECT_EQ(NumberToText(1e-7), "0.0000001");
  EXPECT_EQ(NumberToText(9007199254740994.0), "9007199254740994");
  EXPECT_EQ(NumberToText(53.502), "53.502");
  EXPECT_EQ(NumberToText(128.4), "128.4");
  EXPECT_EQ(NumberToText(12), "12");
}

TEST(IntegerPart, TruncatesAndSaturates) {
  EXPECT_EQ(core::IntegerPart(2789.84), 2789);
  EXPECT_EQ(core::IntegerPart(-2.7), -2);
  EXPECT_EQ(core::IntegerPart(1e12), 2147483647);
  EXPECT_EQ(core::IntegerPart(-1e12), -2147483647 - 1);
  EXPECT_EQ(core::IntegerPart(std::nan("")), 0);
}

TEST(RoundToPlaces, RoundsHalfAwayFromZero) {
  EXPECT_EQ(core::RoundToPlaces(2.0 / 3.0, 7), 0.6666667);
  EXPECT_EQ(core::RoundToPlaces(0.0005, 3), 0.001);
  EXPECT_EQ(core::RoundToPlaces(-2.5, 0), -3);
  EXPECT_EQ(core::RoundToPlaces(1e300, 7), 1e300);  // too large to scale: unchanged
}

TEST(Comparisons, UseTheTolerance) {
  EXPECT_TRUE(core::IsEqual(1.0, 1.0 + 1e-8));
  EXPECT_FALSE(core::IsGreater(1.0 + 1e-8, 1.0));
  EXPECT_TRUE(core::IsGreater(1.0 + 2e-7, 1.0));
  EXPECT_TRUE(core::IsLess(1.0, 1.0 + 2e-7));
  EXPECT_TRUE(core::IsEqual(0.0, -1e-7));
}

}  // namespace
