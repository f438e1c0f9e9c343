#include "calc/lipped_section.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/mass_per_metre.h"
#include "tests/calc/shown_chain.h"

namespace {

using calc::CSectionWorkingValues;
using calc::LippedSectionDimensions;
using calc::ZSectionWorkingValues;
using calc_test::ReadBack;
using calc_test::Shown;
using calc_test::ShownTotal;

// Area as shown, then the steel mass per metre from it, then the total for `length` m.
struct ShownTexts {
  std::string area;
  std::string massPerMetre;
  std::string total;
};

ShownTexts Chain(double area, double length) {
  ShownTexts s;
  s.area = Shown(area);
  s.massPerMetre = Shown(calc::SteelMassPerMetre(ReadBack(s.area)));
  s.total = ShownTotal(s.massPerMetre, length);
  return s;
}

// ---- C section ----

struct CSectionCase {
  const char* name;
  LippedSectionDimensions sizes;
  CSectionWorkingValues expected;  // mm², exact single-precision values
  double length;                   // m
  const char* areaText;
  const char* massPerMetreText;
  const char* totalText;
};

const CSectionCase kCSectionCases[] = {
    {"C160x60", {160, 60, 20, 3}, {480, 120, 360, 36}, 6, "9.24", "7.253", "43.518"},
    {"C250x75", {250, 75, 20, 3}, {750, 120, 450, 36}, 6, "12.84", "10.079", "60.474"},
    {"C250x75Over12m", {250, 75, 20, 3}, {750, 120, 450, 36}, 12, "12.84", "10.079", "120.948"},
    // Rounded to nearest; truncating would show the total 25.619.
    {"C140x50RoundsToNearest", {140, 50, 20, 2}, {280, 80, 200, 16}, 6, "5.44", "4.27", "25.62"},
    {"FlangeNarrowerThanThickness",
     {100, 2, 20, 3},
     {300, 120, 12, 36},
     6,
     "3.96",
     "3.109",
     "18.654"},
    {"Empty", {}, {}, 6, "0", "0", "0"},
};

class CSectionTest : public testing::TestWithParam<CSectionCase> {};

TEST_P(CSectionTest, WorkingValuesAreTheStoredSinglePrecisionSteps) {
  const CSectionCase& c = GetParam();
  const CSectionWorkingValues v = calc::ComputeCSection(c.sizes);
  EXPECT_EQ(v.CSectionWebArea, c.expected.CSectionWebArea);
  EXPECT_EQ(v.CSectionLipArea, c.expected.CSectionLipArea);
  EXPECT_EQ(v.CSectionFlangeArea, c.expected.CSectionFlangeArea);
  EXPECT_EQ(v.CSectionCornerArea, c.expected.CSectionCornerArea);
}

TEST_P(CSectionTest, AreaMassPerMetreAndTotalAsShown) {
  const CSectionCase& c = GetParam();
  const ShownTexts s = Chain(calc::CSectionArea(calc::ComputeCSection(c.sizes)), c.length);
  EXPECT_EQ(s.area, c.areaText);
  EXPECT_EQ(s.massPerMetre, c.massPerMetreText);
  EXPECT_EQ(s.total, c.totalText);
}

INSTANTIATE_TEST_SUITE_P(Examples, CSectionTest, testing::ValuesIn(kCSectionCases),
                         [](const auto& row) { return std::string(row.param.name); });

// ---- Z section ----

struct ZSectionCase {
  const char* name;
  LippedSectionDimensions sizes;
  ZSectionWorkingValues expected;  // mm², exact single-precision values
  double length;                   // m
  const char* areaText;
  const char* massPerMetreText;
  const char* totalText;
};

const ZSectionCase kZSectionCases[] = {
    {"Z160x60", {160, 60, 20, 3}, {480, 342, 120, 9}, 6, "9.33", "7.324", "43.944"},
    {"Z250x75", {250, 75, 20, 3}, {750, 432, 120, 9}, 6, "12.93", "10.15", "60.9"},
    {"Z250x75Over12m", {250, 75, 20, 3}, {750, 432, 120, 9}, 12, "12.93", "10.15", "121.8"},
    // 931.25 mm² × 10 = 9312.5 exactly: the half goes to the even 9312. Rounded to nearest;
    // truncating would show 7.309 and 43.854.
    {"Z200x70HalfToEven", {200, 70, 20, 2.5}, {500, 337.5, 100, 6.25}, 6, "9.312", "7.31", "43.86"},
    // b < t makes the flange term negative; it enters the sum as it comes.
    {"FlangeNarrowerThanThickness",
     {100, 2, 20, 3},
     {300, -6, 120, 9},
     6,
     "4.05",
     "3.179",
     "19.074"},
    {"Empty", {}, {}, 6, "0", "0", "0"},
};

class ZSectionTest : public testing::TestWithParam<ZSectionCase> {};

TEST_P(ZSectionTest, WorkingValuesAreTheStoredSinglePrecisionSteps) {
  const ZSectionCase& c = GetParam();
  const ZSectionWorkingValues v = calc::ComputeZSection(c.sizes);
  EXPECT_EQ(v.ZSectionWebArea, c.expected.ZSectionWebArea);
  EXPECT_EQ(v.ZSectionFlangeArea, c.expected.ZSectionFlangeArea);
  EXPECT_EQ(v.ZSectionLipArea, c.expected.ZSectionLipArea);
  EXPECT_EQ(v.ZSectionCornerArea, c.expected.ZSectionCornerArea);
}

TEST_P(ZSectionTest, AreaMassPerMetreAndTotalAsShown) {
  const ZSectionCase& c = GetParam();
  const ShownTexts s = Chain(calc::ZSectionArea(calc::ComputeZSection(c.sizes)), c.length);
  EXPECT_EQ(s.area, c.areaText);
  EXPECT_EQ(s.massPerMetre, c.massPerMetreText);
  EXPECT_EQ(s.total, c.totalText);
}

INSTANTIATE_TEST_SUITE_P(Examples, ZSectionTest, testing::ValuesIn(kZSectionCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
