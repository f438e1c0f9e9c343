#include "core/arithmetic.h"

#include <gtest/gtest.h>

namespace {

using core::D;
using core::ProductRun;
using core::S;
using core::SumRun;

TEST(ArithmeticModel, SinglePrecisionWorkingValueOfARun) {
  // A rectangular tube's corner term t × t × 4 with t = 2.3.
  const double run = ProductRun(2.3, 2.3, 4);
  EXPECT_EQ(run, 21.159999999999997);
  EXPECT_EQ(static_cast<double>(S(run)), 21.15999984741211);
}

TEST(ArithmeticModel, RunDiffersFromStepwiseDoubles) {
  EXPECT_EQ(ProductRun(8.917, 6, 1000), 53502.0);
  const double stepwise = 8.917 * 6 * 1000;
  EXPECT_EQ(stepwise, 53501.99999999999);
}

TEST(ArithmeticModel, RunsAreEvaluatedLeftToRight) {
  // 1e16 + 1 + 1: stepwise in double each 1 is lost; in extended precision both survive.
  EXPECT_EQ(SumRun(1e16, 1.0, 1.0), 1e16 + 2);
  EXPECT_EQ(core::DifferenceRun(10.0, 3.0, 2.0), 5.0);
  EXPECT_EQ(D(1.0L / 3), 1.0 / 3);
}

TEST(ArithmeticModel, SinglePrecisionOperandsEnterExactly) {
  const float r = S(50.3);
  EXPECT_EQ(ProductRun(r, r), D(static_cast<long double>(r) * r));
}

}  // namespace
