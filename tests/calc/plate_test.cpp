#include "calc/plate.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/number.h"

namespace {

using core::NumberToText;
using core::TextToNumber;

enum class Mode { Size, Area };

// Field texts as typed (an empty field reads as 0) and the text the mass field shows, in kg.
struct PlainPlateCase {
  const char* name;
  Mode mode;
  const char* t = "";
  const char* b = "";
  const char* h = "";
  const char* area = "";  // cm²
  const char* density = "7.85";
  const char* expected = "";
};

void PrintTo(const PlainPlateCase& c, std::ostream* os) {
  *os << c.name;
}

const PlainPlateCase kPlainCases[] = {
    {.name = "Size10x1500x6000",
     .mode = Mode::Size,
     .t = "10",
     .b = "1500",
     .h = "6000",
     .expected = "706.5"},
    {.name = "Area10x90000", .mode = Mode::Area, .t = "10", .area = "90000", .expected = "706.5"},
    {.name = "Size6x1500x6000",
     .mode = Mode::Size,
     .t = "6",
     .b = "1500",
     .h = "6000",
     .expected = "423.9"},
    {.name = "Area8x45000", .mode = Mode::Area, .t = "8", .area = "45000", .expected = "282.6"},
    {.name = "AluminiumDensity",
     .mode = Mode::Size,
     .t = "10",
     .b = "1000",
     .h = "2000",
     .density = "2.71",
     .expected = "54.2"},
    // x = 73593.75 g goes to the nearest gram; truncating would show 73.593.
    {.name = "Size3x1250x2500RoundsToNearest",
     .mode = Mode::Size,
     .t = "3",
     .b = "1250",
     .h = "2500",
     .expected = "73.594"},
    // Exact halves of a gram go to the even gram: 235.5 g up, 78.5 g down.
    {.name = "HalfGramUpToEven",
     .mode = Mode::Size,
     .t = "3",
     .b = "100",
     .h = "100",
     .expected = "0.236"},
    {.name = "HalfGramDownToEven",
     .mode = Mode::Size,
     .t = "1",
     .b = "100",
     .h = "100",
     .expected = "0.078"},
    // The run rounds once; multiplying in doubles step by step would show 26.612 and 1.178.
    {.name = "SizeProductIsOneRun",
     .mode = Mode::Size,
     .t = "2.5",
     .b = "625",
     .h = "2169.6",
     .expected = "26.611"},
    {.name = "AreaProductIsOneRun",
     .mode = Mode::Area,
     .t = "1.2",
     .area = "1250",
     .expected = "1.177"},
    {.name = "OnlyThicknessTyped", .mode = Mode::Size, .t = "10", .expected = "0"},
    {.name = "AreaModeAreaEmpty", .mode = Mode::Area, .t = "10", .expected = "0"},
    {.name = "AllEmpty", .mode = Mode::Size, .expected = "0"},
    {.name = "NegativeThickness",
     .mode = Mode::Size,
     .t = "-10",
     .b = "1500",
     .h = "6000",
     .expected = "-706.5"},
    {.name = "NegativeArea", .mode = Mode::Area, .t = "10", .area = "-90000", .expected = "-706.5"},
    // -0.00785 g rounds to 0 grams, shown without a sign.
    {.name = "SmallNegativeShowsZero",
     .mode = Mode::Size,
     .t = "-1",
     .b = "1",
     .h = "1",
     .expected = "0"},
};

class PlainPlateTest : public testing::TestWithParam<PlainPlateCase> {};

TEST_P(PlainPlateTest, ShownMass) {
  const PlainPlateCase& c = GetParam();
  const double density = TextToNumber(c.density);
  const double mass =
      c.mode == Mode::Size
          ? calc::PlainPlateMassBySize(TextToNumber(c.t), TextToNumber(c.b), TextToNumber(c.h),
                                       density)
          : calc::PlainPlateMassByArea(TextToNumber(c.t), TextToNumber(c.area), density);
  EXPECT_EQ(NumberToText(mass), c.expected);
}

INSTANTIATE_TEST_SUITE_P(WorkedPlates, PlainPlateTest, testing::ValuesIn(kPlainCases),
                         [](const auto& test) { return std::string(test.param.name); });

// The unit mass is the text the chosen thickness row writes into the unit-mass field (kg/m²).
struct CheckerPlateCase {
  const char* name;
  Mode mode;
  const char* length = "";  // h, mm
  const char* width = "";   // b, mm
  const char* area = "";    // cm²
  const char* unitMass = "";
  const char* expected = "";
};

void PrintTo(const CheckerPlateCase& c, std::ostream* os) {
  *os << c.name;
}

const CheckerPlateCase kCheckerCases[] = {
    {.name = "RoundBeanT2_5Size",
     .mode = Mode::Size,
     .length = "6000",
     .width = "1500",
     .unitMass = "21.1",
     .expected = "189.9"},
    {.name = "RoundBeanT2_5Area",
     .mode = Mode::Area,
     .area = "90000",
     .unitMass = "21.1",
     .expected = "189.9"},
    {.name = "DiamondT7Size",
     .mode = Mode::Size,
     .length = "2000",
     .width = "1000",
     .unitMass = "59.0",
     .expected = "118"},
    {.name = "RoundBeanT4_5Area",
     .mode = Mode::Area,
     .area = "15000",
     .unitMass = "36.2",
     .expected = "54.3"},
    {.name = "DiamondT8Size",
     .mode = Mode::Size,
     .length = "6000",
     .width = "1500",
     .unitMass = "66.8",
     .expected = "601.2"},
    // One run; multiplying in doubles step by step would show 94.935.
    {.name = "SizeProductIsOneRun",
     .mode = Mode::Size,
     .length = "5245",
     .width = "500",
     .unitMass = "36.2",
     .expected = "94.934"},
    // Two factors are a plain product: rounded to extended first, 1729145.0000000001 g would
    // tie and show 172.914.
    {.name = "AreaProductIsPlain",
     .mode = Mode::Area,
     .area = "81950",
     .unitMass = "21.1",
     .expected = "172.915"},
    {.name = "NoRowChosen", .mode = Mode::Size, .length = "6000", .width = "1500", .expected = "0"},
    {.name = "NoRowChosenArea", .mode = Mode::Area, .area = "90000", .expected = "0"},
    {.name = "WidthAlone",
     .mode = Mode::Size,
     .width = "1500",
     .unitMass = "21.1",
     .expected = "0"},
    {.name = "NegativeLength",
     .mode = Mode::Size,
     .length = "-6000",
     .width = "1500",
     .unitMass = "21.1",
     .expected = "-189.9"},
};

class CheckerPlateTest : public testing::TestWithParam<CheckerPlateCase> {};

TEST_P(CheckerPlateTest, ShownMass) {
  const CheckerPlateCase& c = GetParam();
  const double unitMass = TextToNumber(c.unitMass);
  const double mass =
      c.mode == Mode::Size
          ? calc::CheckerPlateMassBySize(TextToNumber(c.length), TextToNumber(c.width), unitMass)
          : calc::CheckerPlateMassByArea(TextToNumber(c.area), unitMass);
  EXPECT_EQ(NumberToText(mass), c.expected);
}

INSTANTIATE_TEST_SUITE_P(WorkedPlates, CheckerPlateTest, testing::ValuesIn(kCheckerCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
