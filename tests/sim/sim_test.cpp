#include "tests/sim/sim_test.h"

#include <algorithm>
#include <cmath>

#include "sim/capture.h"

namespace {
constexpr float TestTopSpeed = 3.0f;
}  // namespace

void SimTest::SetUp() {
  std::fill(std::begin(thieves), std::end(thieves), ThiefRecord{});
  std::fill(std::begin(officers), std::end(officers), OfficerRecord{});
  thiefCount = 0;
  officerCount = 0;
  chaseFrame = 0;
  allCaughtFrame = 0;
  latestCaptureCount = 0;
  fake::ResetDraws();
}

void SimTest::TearDown() { EXPECT_EQ(fake::UnusedDraws(), 0) << "scripted draws left over"; }

ThiefRecord& SimTest::Thief(int i, double x, double y) {
  thiefCount = std::max(thiefCount, i + 1);
  thieves[i] = ThiefRecord{0, Motion{static_cast<float>(x), static_cast<float>(y), 0, 0, 0, TestTopSpeed}};
  return thieves[i];
}

OfficerRecord& SimTest::Officer(int j, double x, double y, int target) {
  officerCount = std::max(officerCount, j + 1);
  officers[j] = OfficerRecord{Motion{static_cast<float>(x), static_cast<float>(y), 0, 0, 0, TestTopSpeed}, target};
  return officers[j];
}

double OffsetX(double x, double r, double angle) { return x + r * std::cos(angle); }
double OffsetY(double y, double r, double angle) { return y + r * std::sin(angle); }
