/*
 * Pins the speed rules of reference::Steer and the position step of Move on single agents, without
 * a chase. Steer damps a velocity component that runs against the push, adds the push, then limits
 * the speed if it is too high; Move adds the velocity to the position. Where a check asks for
 * exact equality, the expected value repeats the float roundings between those steps.
 */
#include <cmath>

#include "sim/reference/reference_rules.h"
#include "sim/steering.h"
#include "tests/sim/sim_test.h"

namespace {

Motion Moving(double vx, double vy, double heading, double topSpeed) {
  return Motion{100,
                100,
                static_cast<float>(vx),
                static_cast<float>(vy),
                static_cast<float>(heading),
                static_cast<float>(topSpeed)};
}

TEST(Steer, FromRestPushesByATopSpeedOver300AlongTheHeadingWhateverTheFactor) {
  for (const float factor : {UrgentFactor, RelaxedFactor}) {
    Motion agent = Moving(0, 0, 0, 3.0);
    reference::Steer(agent, factor);
    // A push of 3.0 / 300 = 0.01 is far below either limit, so the factor cannot matter. The
    // position stays at 100 because steering alone does not move an agent.
    EXPECT_EQ(agent.vx, 0.01f);
    EXPECT_EQ(agent.vy, 0.0f);
    EXPECT_EQ(agent.x, 100.0f);
    EXPECT_EQ(agent.y, 100.0f);
  }
}

TEST(Steer, DampsOnlyAComponentRunningAgainstThePush) {
  struct Case {
    const char* why;
    double vx, vy, heading;
    float expectedVx, expectedVy;
  };
  // Cosine and sine are rounded to float before they are scaled in double. At heading 1.0 the
  // pushes are about 0.0054 and 0.0084, both positive, so a velocity of -1.0 runs against each.
  const double pushX = static_cast<float>(std::cos(1.0)) * 3.0 / 300;
  const double pushY = static_cast<float>(std::sin(1.0)) * 3.0 / 300;
  const Case cases[] = {
      {"against: -2.0 damped to -1.94, then pushed", -2.0, 0, 0.0,
       static_cast<float>(static_cast<float>(-2.0 * 0.97) + 0.01), 0.0f},
      {"with the push: not damped", 2.0, 0, 0.0, static_cast<float>(2.0 + 0.01), 0.0f},
      {"no push across (sin 0 = 0): not damped", 0, -1.0, 0.0, 0.01f, -1.0f},
      {"both components against", -1.0, -1.0, 1.0, static_cast<float>(static_cast<float>(-1.0 * 0.97) + pushX),
       static_cast<float>(static_cast<float>(-1.0 * 0.97) + pushY)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Motion agent = Moving(c.vx, c.vy, c.heading, 3.0);
    reference::Steer(agent, UrgentFactor);
    EXPECT_EQ(agent.vx, c.expectedVx);
    EXPECT_EQ(agent.vy, c.expectedVy);
  }
}

TEST(Steer, SpeedLimitMovesTheSpeedTwoPercentTowardsHalfTheTopSpeed) {
  // 2.99333334 + 2.0 / 300 rounds to exactly 3.0: speed 3.0 after the push.
  Motion agent = Moving(2.99333334f, 0, 0, 2.0);
  reference::Steer(agent, UrgentFactor);
  // Half the top speed is 1.0, and 3.0 - 0.02 * (3.0 - 1.0) = 2.96.
  EXPECT_FLOAT_EQ(agent.vx, 0.98f * 3.0f + 0.01f * 2.0f);
  EXPECT_EQ(agent.vx, 2.96f);
  EXPECT_EQ(agent.vy, 0.0f);
}

// Both components damped, pushed, rounded to single precision, then limited:
// the limit must scale the rounded velocity. Values worked out step by step
// outside the game.
TEST(Steer, LimitsTheVelocityAsRoundedAfterThePush) {
  // Hexadecimal literals name each float exactly, so a result one bit off fails.
  Motion agent{100, 100, -0x1.1cadd2p+1f, -0x1.c77edcp+1f, 0x1.2fb432p+1f, 0x1.f46f54p+1f};
  reference::Steer(agent, RelaxedFactor);
  EXPECT_EQ(agent.vx, -0x1.1ae242p+1f);
  EXPECT_EQ(agent.vy, -0x1.b40e4p+1f);
}

TEST(Steer, SpeedLimitActsAboveFactorTimesTopSpeedOnly) {
  struct Case {
    float factor;
    double speedBefore;  // before the push, along the heading
    bool limited;
  };
  // The limit is judged after the push of 2.0 / 300: 1.99 becomes about 1.9967, still under 2.0,
  // while 1.5 is already over the relaxed limit of 1.0.
  const Case cases[] = {
      {UrgentFactor, 1.5, false},
      {RelaxedFactor, 1.5, true},
      {UrgentFactor, 1.99, false},
      {UrgentFactor, 2.5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "factor " << c.factor << " speed " << c.speedBefore);
    Motion agent = Moving(c.speedBefore, 0, 0, 2.0);
    reference::Steer(agent, c.factor);
    const float pushed = static_cast<float>(static_cast<float>(c.speedBefore) + 2.0 / 300);
    if (c.limited) {
      EXPECT_NEAR(agent.vx, 0.98 * pushed + 0.01 * 2.0, 1e-6);
    } else {
      EXPECT_EQ(agent.vx, pushed);
    }
  }
}

TEST(Steer, SettlesNearTheTopSpeedOrTwoThirdsOfItWhenRelaxed) {
  struct Case {
    float factor;
    double low, high;
  };
  // An urgent agent climbs to 2.0 and falls back about a hundredth whenever it passes it. A
  // relaxed one balances where v = 0.98 * (v + 2.0 / 300) + 0.01 * 2.0, at about 1.327, which is
  // 0.663 of the top speed.
  const Case cases[] = {{UrgentFactor, 0.99 * 2.0, 2.0 + 1e-6}, {RelaxedFactor, 0.64 * 2.0, 0.68 * 2.0}};
  for (const Case& c : cases) {
    Motion agent = Moving(0, 0, 0.7, 2.0);
    for (int frame = 0; frame < 2000; ++frame) reference::Steer(agent, c.factor);
    const double speed = std::hypot(agent.vx, agent.vy);
    EXPECT_GE(speed, c.low) << "factor " << c.factor;
    EXPECT_LE(speed, c.high) << "factor " << c.factor;
  }
}

TEST(Move, AddsTheVelocityToThePosition) {
  // These values are exact in binary, so the sums can be compared for equality.
  Motion agent = Moving(0.25, -1.5, 0, 2.0);
  Move(agent);
  EXPECT_EQ(agent.x, 100.25f);
  EXPECT_EQ(agent.y, 98.5f);
  EXPECT_EQ(agent.vx, 0.25f);
}

}  // namespace
