/*
 * Resets the chase and the script before a test, and writes whole agent records on request.
 */
#include "tests/sim/sim_test.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float TestTopSpeed = 3.0f;
}  // namespace

void SimTest::SetUp() {
  ResetChase(chase);
  chase.thiefCount = 0;
  chase.officerCount = 0;
  random.Reset();
}

void SimTest::TearDown() { EXPECT_EQ(random.Unused(), 0) << "scripted draws left over"; }

// Replaces the whole record, so the thief is uncaught again. The count only rises: placing index 2
// alone also puts indexes 0 and 1 in play as the reset left them.
ThiefRecord& SimTest::Thief(int i, double x, double y) {
  chase.thiefCount = std::max(chase.thiefCount, i + 1);
  chase.thieves[i] = ThiefRecord{0, Motion{static_cast<float>(x), static_cast<float>(y), 0, 0, 0, TestTopSpeed}};
  return chase.thieves[i];
}

OfficerRecord& SimTest::Officer(int j, double x, double y, int target) {
  chase.officerCount = std::max(chase.officerCount, j + 1);
  chase.officers[j] =
      OfficerRecord{Motion{static_cast<float>(x), static_cast<float>(y), 0, 0, 0, TestTopSpeed}, target};
  return chase.officers[j];
}

double OffsetX(double x, double r, double angle) { return x + r * std::cos(angle); }
double OffsetY(double y, double r, double angle) { return y + r * std::sin(angle); }
