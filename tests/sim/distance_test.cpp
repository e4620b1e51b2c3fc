#include "sim/distance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The scans test sums of squares before their rounding to single precision
// against maxUnroundedSum: every sum up to it rounds within reach, the next
// double already beyond.
TEST(ReachTest, UnroundedSumIsTheLastOneThatRoundsWithinReach) {
  constexpr double Up = std::numeric_limits<double>::infinity();
  for (const double bound : {0.5, 20.0, 100.0, 200.0, 250.0, 400.0, 1000.0}) {
    SCOPED_TRACE(testing::Message() << "reach " << bound);
    const Reach reach = MakeReach(bound);
    EXPECT_TRUE(IsWithin(static_cast<float>(reach.maxUnroundedSum), reach));
    EXPECT_FALSE(IsWithin(static_cast<float>(std::nextafter(reach.maxUnroundedSum, Up)), reach));
    EXPECT_LE(Root(static_cast<float>(reach.maxUnroundedSum)), bound);
  }
}

}  // namespace
