// A chase fresh from the real reset for each test, with no agent in play
// until the test places it, a scripted random source, and shorthands for
// setting agents up.
#pragma once

#include <gtest/gtest.h>

#include "sim/chase_state.h"
#include "tests/sim/scripted_random.h"

class SimTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Puts agents in play at (x, y), at rest, heading 0, top speed 3.0.
  ThiefRecord& Thief(int i, double x, double y);
  OfficerRecord& Officer(int j, double x, double y, int target = -1);

  ChaseState chase;
  ScriptedRandom random;
};

// Where an agent at distance r from (x, y) in direction angle stands.
double OffsetX(double x, double r, double angle);
double OffsetY(double y, double r, double angle);
