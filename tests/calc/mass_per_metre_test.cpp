#include "calc/mass_per_metre.h"

#include <gtest/gtest.h>

#include "tests/calc/shown_chain.h"

namespace {

using calc_test::Shown;

constexpr double kSteel = 7.85;      // g/cm³
constexpr double kAluminium = 2.71;  // g/cm³

// area × density × 100 is one run: 0.3 × 7.85 × 100 lies just below 235.5 in extended precision,
// while rounding 0.3 × 7.85 to double first gives 235.5 and so 0.236.
TEST(MassPerMetreAtDensity, AreaTimesDensityTimesHundredIsOneRun) {
  EXPECT_EQ(Shown(calc::MassPerMetreAtDensity(0.3, kSteel)), "0.235");
  EXPECT_EQ(Shown(calc::MassPerMetreAtDensity(1.5, kSteel)), "1.178");
  EXPECT_EQ(Shown(calc::MassPerMetreAtDensity(6.5, kAluminium)), "1.762");
  EXPECT_EQ(Shown(calc::MassPerMetreAtDensity(-0.785, kSteel)), "-0.616");
}

// The steel sections multiply by the exact factor 785 in one operation, which is not the same as
// the density run at 7.85: for 0.3 cm² it gives 235.5 g/m, which rounds to the even 236.
TEST(SteelMassPerMetre, MultipliesByTheExactFactor785) {
  EXPECT_EQ(Shown(calc::SteelMassPerMetre(0.3)), "0.236");
  EXPECT_EQ(Shown(calc::SteelMassPerMetre(0.7)), "0.55");
  EXPECT_EQ(Shown(calc::SteelMassPerMetre(1.9)), "1.492");
  EXPECT_EQ(Shown(calc::SteelMassPerMetre(-4.05)), "-3.179");
}

}  // namespace
