#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <random>
#include <vector>

#include "sim/angles.h"
#include "sim/escape.h"
#include "sim/reference/reference_rules.h"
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
  void OfficersAt(std::initializer_list<double> bearings) {
    int j = 0;
    for (const double bearing : bearings) {
      Officer(j++, OffsetX(ThiefX, 100, bearing), OffsetY(ThiefY, 100, bearing));
    }
  }

  float Escape(WallZone zone) {
    reference::EscapeHeading(chase, 0, zone);
    return chase.thieves[0].motion.heading;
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
    chase.thieves[0].motion.heading = StartHeading;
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
  chase.thieves[0].motion.heading = StartHeading;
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
    chase.thieves[0].motion.heading = StartHeading;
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
    chase.thieves[0].motion.heading = StartHeading;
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
    chase.thieves[0].motion.heading = StartHeading;
    OfficersAt({c.runnerUp + 0.75, c.runnerUp - 0.75, c.runnerUp - 0.95});
    EXPECT_NEAR(Escape(c.zone), c.runnerUp, BearingSlack);
  }
}

// Repeating bearings adds only gaps of width zero, which are never chosen, so
// it must not change the heading; long lists take another way to the widest
// gap than short ones, and this holds them to the same answer, ties and
// roundings included. The bearings favour the troublesome: equal ones,
// sixty-fourths of a turn and their neighbours, evenly spaced ones whose gaps
// tie, tight clusters, zeros of both signs and the ends of atan2's range.
TEST(EscapeHeadingTest, RepeatingEveryBearingChangesNothing) {
  constexpr double Pi = 3.14159265358979323846;
  const WallZone zones[] = {0,
                            ZoneLeft,
                            ZoneRight,
                            ZoneTop,
                            ZoneBottom,
                            ZoneTop + ZoneLeft,
                            ZoneTop + ZoneRight,
                            ZoneBottom + ZoneLeft,
                            ZoneBottom + ZoneRight};
  std::mt19937 random(13);
  std::uniform_real_distribution<double> turn(-Pi, Pi);
  const auto intoRange = [](double a) { return static_cast<float>(a > Pi ? a - 2 * Pi : a); };
  const auto pick = [&](int kind, float clusterAt, int spacing) -> float {
    switch (kind) {
      case 0: return static_cast<float>(turn(random));
      case 1: {
        const float edge = intoRange(static_cast<int>(random() % 64) * Pi / 32);
        return std::nextafter(edge, (random() % 3 == 0) ? -4.0f : (random() % 2 == 0) ? 4.0f : edge);
      }
      case 2: return intoRange(static_cast<int>(random() % spacing) * 2 * Pi / spacing);
      case 3: return clusterAt + static_cast<float>(random() % 1000) * 1e-5f;
      default: {
        const float ends[] = {0.0f, -0.0f, static_cast<float>(Pi), -static_cast<float>(Pi)};
        return ends[random() % 4];
      }
    }
  };
  for (int trial = 0; trial < 20000; ++trial) {
    const int distinct = 1 + static_cast<int>(random() % 15);
    const int kind = static_cast<int>(random() % 6);
    const float clusterAt = static_cast<float>(turn(random));
    const int spacing = 2 + static_cast<int>(random() % 12);
    std::vector<float> shortList;
    for (int k = 0; k < distinct; ++k) {
      const bool again = k > 0 && random() % 4 == 0;
      shortList.push_back(again ? shortList[random() % k] : pick(kind == 5 ? random() % 5 : kind, clusterAt, spacing));
    }
    const int times = std::max(2, (16 + distinct - 1) / distinct) + static_cast<int>(random() % 3);
    std::vector<float> longList;
    for (int t = 0; t < times; ++t) longList.insert(longList.end(), shortList.begin(), shortList.end());
    std::shuffle(longList.begin(), longList.end(), random);
    const float current = static_cast<float>(turn(random));
    for (const WallZone zone : zones) {
      std::vector<float> a = shortList;
      std::vector<float> b = longList;
      const float once = EscapeHeading(a.data(), static_cast<int>(a.size()), current, zone);
      const float repeated = EscapeHeading(b.data(), static_cast<int>(b.size()), current, zone);
      ASSERT_EQ(std::bit_cast<std::uint32_t>(once), std::bit_cast<std::uint32_t>(repeated))
          << "trial " << trial << ", zone " << zone << ", " << distinct << " bearings repeated " << times
          << " times: " << once << " against " << repeated;
    }
  }
}

// The widest gap read off the sorted bearings, as the escape defines it: the
// first strictly widest in descending order, its middle wrapped into [0, 2PI).
float MiddleOfWidestGap(std::vector<float> bearings) {
  for (float& b : bearings) b = b < 0 ? static_cast<float>(b + TwoPi) : b;
  std::sort(bearings.begin(), bearings.end(), std::greater<>());
  float width = 0;
  float middle = 0;
  const int count = static_cast<int>(bearings.size());
  for (int k = 0; k < count; ++k) {
    const float next = k + 1 < count ? bearings[k + 1] : static_cast<float>(bearings[0] - TwoPi);
    const float gap = static_cast<float>(static_cast<double>(bearings[k]) - next);
    if (gap > width) {
      width = gap;
      middle = static_cast<float>(bearings[k] - gap * 0.5);
    }
  }
  return middle < 0 ? static_cast<float>(middle + TwoPi) : middle;
}

// Many officers around a thief leave only narrow gaps, the widest one often
// between two that are nearly in line.
TEST(EscapeHeadingTest, AmongManyNarrowGapsTheWidestIsFound) {
  constexpr double Pi = 3.14159265358979323846;
  std::mt19937 random(600);
  for (int trial = 0; trial < 5000; ++trial) {
    const int count = 16 + static_cast<int>(random() % (AgentCapacity - 15));
    const double step = 2 * Pi / count;
    std::uniform_real_distribution<double> jitter(0, step * (trial % 4) * 0.2);
    std::vector<float> bearings;
    for (int k = 0; k < count; ++k) {
      const double a = k * step + jitter(random);
      bearings.push_back(static_cast<float>(a > Pi ? a - 2 * Pi : a));
    }
    std::shuffle(bearings.begin(), bearings.end(), random);
    const float expected = MiddleOfWidestGap(bearings);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(EscapeHeading(bearings.data(), count, 0.5f, 0)),
              std::bit_cast<std::uint32_t>(expected))
        << "trial " << trial << ", " << count << " bearings";
  }
}

}  // namespace
