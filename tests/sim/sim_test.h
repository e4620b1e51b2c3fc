// A clean chase state for each test, and shorthands for setting agents up.
#pragma once

#include <gtest/gtest.h>

#include "sim/chase_state.h"
#include "tests/sim/fake_random.h"

class SimTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Puts agents in play at (x, y), at rest, heading 0, top speed 3.0.
  static ThiefRecord& Thief(int i, double x, double y);
  static OfficerRecord& Officer(int j, double x, double y, int target = -1);
};

// Where an agent at distance r from (x, y) in direction angle stands.
double OffsetX(double x, double r, double angle);
double OffsetY(double y, double r, double angle);
