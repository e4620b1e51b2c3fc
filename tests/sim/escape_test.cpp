#include <cmath>
#include <initializer_list>

#include "sim/escape.h"
#include "tests/sim/sim_test.h"

namespace {

constexpr double ThiefX = 320;
constexpr double ThiefY = 240;
constexpr float StartHeading = 0.25f;
// Bearings from positions rounded to single precision land this close.
constexpr double BearingSlack = 1e-5;

class EscapeTest : public SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    Thief(0, ThiefX, ThiefY).motion.heading = StartHeading;
  }

  // Officers 100 pixels from thief 0 at these bearings, in this order.
  static void OfficersAt(std::initializer_list<double> bearings) {
    int j = 0;
    for (const double bearing : bearings) {
      Officer(j++, OffsetX(ThiefX, 100, bearing), OffsetY(ThiefY, 100, bearing));
    }
  }

  static float Escape(WallZone zone) {
    EscapeHeading(0, zone);
    return thieves[0].motion.heading;
  }
};

// A single threat turns the thief straight away, to about 3.14 for an
// officer on the right; no threat leaves the heading alone.
TEST_F(EscapeTest, ThreatReachesAreInclusiveAndLongerForThePursuer) {
  struct Case {
    double distance;
    int target;
    bool threat;
  };
  const Case cases[] = {
      {200, -1, true},  {200.5, -1, false}, {200, 5, true},  {300, 0, true},
      {300, -1, false}, {400, 0, true},     {401, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.distance << " px, target " << c.target);
    thieves[0].motion.heading = StartHeading;
    Officer(0, ThiefX + c.distance, ThiefY, c.target);
    const float heading = Escape(0);
    if (c.threat) {
      EXPECT_NEAR(heading, 3.14159, BearingSlack);
    } else {
      EXPECT_EQ(heading, StartHeading);
    }
  }
}

TEST_F(EscapeTest, NoThreatMeansNoWallRuleEither) {
  Officer(0, ThiefX + 250, ThiefY);
  EXPECT_EQ(Escape(ZoneTop + ZoneLeft), StartHeading);
}

TEST_F(EscapeTest, OfficerOnTheThiefCountsWithBearingZero) {
  Officer(0, ThiefX, ThiefY);
  EXPECT_NEAR(Escape(0), 3.14159, BearingSlack);
}

TEST_F(EscapeTest, HeadsIntoTheMiddleOfTheWidestGap) {
  OfficersAt({0.0, 2.0});  // gaps: 2.0 below, 4.28 above
  EXPECT_NEAR(Escape(0), 2.0 + (6.28318 - 2.0) / 2, BearingSlack);
}

TEST_F(EscapeTest, OfficersAtOneBearingLeaveGapsOfWidthZeroThatAreNeverChosen) {
  OfficersAt({1.0, 1.0, 1.0});
  EXPECT_NEAR(Escape(0), 1.0 + 3.14159, BearingSlack);
}

TEST_F(EscapeTest, OfEqualGapsTheOneStartingAtTheLargerBearingWins) {
  // Bearings 5.07434225, 2.53717113 and 0: both gaps between them measure
  // exactly 2.53717113 in single precision.
  Officer(0, ThiefX + 39, ThiefY - 103);
  Officer(1, ThiefX - 139, ThiefY + 96);
  Officer(2, ThiefX + 100, ThiefY);
  EXPECT_NEAR(Escape(0), 3.80575657, BearingSlack);  // not 1.26858556
}

TEST_F(EscapeTest, AHeadingOfExactlyZeroIsNotWrapped) {
  // Two officers mirrored across the line to the left: the wrap-around gap
  // is the widest and its middle is exactly 0.
  Officer(0, ThiefX - 1, ThiefY + 0.5);
  Officer(1, ThiefX - 1, ThiefY - 0.5);
  EXPECT_EQ(Escape(0), 0.0f);
  thieves[0].motion.heading = StartHeading;
  EXPECT_EQ(Escape(ZoneBottom), -0.1f);
}

struct SingleThreatCase {
  WallZone zone;
  double escape;   // the heading straight away from the one officer
  float expected;  // NAN: the escape heading itself
};

TEST_F(EscapeTest, SingleThreatIntoAWallTakesTheFixedHeadingOfItsSide) {
  const SingleThreatCase cases[] = {
      {0, 2.0, NAN},
      {ZoneLeft, 0.2 + 3.14159, -1.5f},
      {ZoneLeft, 6.0 - 3.14159, 1.5f},
      {ZoneLeft, 5.0, NAN},
      {ZoneRight, 1.0, 1.6f},
      {ZoneRight, 5.0, -1.6f},
      {ZoneRight, 3.0, NAN},
      {ZoneTop, 4.0, 3.0f},
      {ZoneTop, 5.0, 0.1f},
      {ZoneTop, 2.0, NAN},
      {ZoneBottom, 1.0, -0.1f},
      {ZoneBottom, 2.0, -3.0f},
      {ZoneBottom, 4.0, NAN},
      {ZoneTop + ZoneLeft, 2.0, 1.5f},
      {ZoneTop + ZoneLeft, 5.0, 0.1f},
      {ZoneTop + ZoneLeft, 1.0, NAN},
      {ZoneTop + ZoneRight, 6.0, 1.6f},
      {ZoneTop + ZoneRight, 4.0, 3.0f},
      {ZoneTop + ZoneRight, 1.0, 1.6f},
      {ZoneTop + ZoneRight, 2.0, NAN},
      {ZoneBottom + ZoneLeft, 1.0, -0.1f},
      {ZoneBottom + ZoneLeft, 3.0, -1.5f},
      {ZoneBottom + ZoneLeft, 5.0, NAN},
      {ZoneBottom + ZoneRight, 0.5, -1.6f},
      {ZoneBottom + ZoneRight, 2.0, -3.0f},
      {ZoneBottom + ZoneRight, 5.0, -1.6f},
      {ZoneBottom + ZoneRight, 4.0, NAN},
      {3, 1.0, NAN},
  };
  for (const SingleThreatCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "zone " << c.zone << ", escape " << c.escape);
    thieves[0].motion.heading = StartHeading;
    OfficersAt({c.escape - 3.14159});
    const float heading = Escape(c.zone);
    if (std::isnan(c.expected)) {
      EXPECT_NEAR(heading, c.escape, BearingSlack);
    } else {
      EXPECT_EQ(heading, c.expected);
    }
  }
}

struct FallBackCase {
  const char* why;
  double bearings[3];
  float expected;  // NAN: approximately `approx`
  double approx;
};

TEST_F(EscapeTest, LeftWallFallsBackToTheRunnerUpWhenItIsWideEnough) {
  const FallBackCase cases[] = {
      {"best 1.61 into the wall, runner-up 1.5 wide at 5.25", {6.0, 4.5, 3.5}, NAN, 5.25},
      {"best 1.21 clear of the wall", {5.2, 4.5, 3.5}, NAN, 3.5 - (3.5 - 5.2 + 6.28318) / 2},
      {"runner-up at 4.0 also into the wall: fixed heading", {5.0, 3.0, 0.5}, -1.5f, 0},
      {"runner-up 0.8 wide is too narrow", {6.0, 5.2, 0.5}, 1.5f, 0},
      // The runner-up is the record the best displaced (width 1.0 at 4.5),
      // not the second-widest gap (2.28 at 6.14).
      {"runner-up is the previous record", {5.0, 4.0, 1.0}, 1.5f, 0},
  };
  for (const FallBackCase& c : cases) {
    SCOPED_TRACE(c.why);
    thieves[0].motion.heading = StartHeading;
    OfficersAt({c.bearings[0], c.bearings[1], c.bearings[2]});
    const float heading = Escape(ZoneLeft);
    if (std::isnan(c.expected)) {
      EXPECT_NEAR(heading, c.approx, BearingSlack);
    } else {
      EXPECT_EQ(heading, c.expected);
    }
  }
}

// Bearings R + 0.75, R - 0.75 and R - 0.95: the 1.5 wide gap around R is
// scanned first and becomes the runner-up when the wrap-around gap, whose
// middle lies near R - 3.24, takes over as the best.
TEST_F(EscapeTest, EveryZoneFallsBackToAWideEnoughRunnerUpClearOfItsWalls) {
  struct Case {
    WallZone zone;
    double runnerUp;
  };
  const Case cases[] = {
      {ZoneLeft, 5.25},
      {ZoneRight, 3.0},
      {ZoneTop, 2.0},
      {ZoneBottom, 4.5},
      {ZoneTop + ZoneLeft, 1.0},
      {ZoneTop + ZoneRight, 2.5},
      {ZoneBottom + ZoneLeft, 5.0},
      {ZoneBottom + ZoneRight, 4.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "zone " << c.zone);
    thieves[0].motion.heading = StartHeading;
    OfficersAt({c.runnerUp + 0.75, c.runnerUp - 0.75, c.runnerUp - 0.95});
    EXPECT_NEAR(Escape(c.zone), c.runnerUp, BearingSlack);
  }
}

}  // namespace
