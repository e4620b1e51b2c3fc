/*
 * Sets up officers and thieves by hand, runs ResolveCaptures and checks who is caught, who stops
 * and who lets go. The last argument of Officer is the index of the thief it pursues, -1 for none.
 * Crash sounds come from a scripted random source, so a test can tell which draw went to which
 * capture and that no draw happens without a catch.
 */
#include <vector>

#include "sim/capture.h"
#include "tests/sim/sim_test.h"

namespace {

class CaptureTest : public SimTest {};

// Nonzero velocities make a stop visible as zeros, and the heading is there to show that a capture
// leaves it alone.
void Moving(Motion& m) {
  m.vx = 1.25f;
  m.vy = -0.75f;
  m.heading = 0.5f;
}

TEST_F(CaptureTest, CatchesItsTargetWithin20PixelsInclusive) {
  struct Case {
    double thiefX, thiefY;
    bool caught;
  };
  // With the officer at (100, 100), a thief at (112, 116) is sqrt(144 + 256) = 20 away and caught;
  // at (112, 116.5) it is sqrt(416.25), about 20.4, and gets away.
  const Case cases[] = {{120, 100, true}, {120.5, 100, false}, {112, 116, true}, {112, 116.5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "thief at (" << c.thiefX << ", " << c.thiefY << ")");
    // gtest runs SetUp once per test, so the loop repeats it to set the fixture up afresh for each
    // case.
    SetUp();
    Moving(Officer(0, 100, 100, 0).motion);
    Moving(Thief(0, c.thiefX, c.thiefY).motion);
    if (c.caught) random.Script({2});

    ResolveCaptures(chase, random);

    EXPECT_EQ(chase.thieves[0].caught, c.caught ? 1 : 0);
    EXPECT_EQ(chase.officers[0].target, c.caught ? -1 : 0);
    const float stopped = c.caught ? 0.0f : 1.25f;
    EXPECT_EQ(chase.officers[0].motion.vx, stopped);
    EXPECT_EQ(chase.thieves[0].motion.vx, stopped);
    EXPECT_EQ(chase.thieves[0].motion.vy, c.caught ? 0.0f : -0.75f);
    EXPECT_EQ(chase.thieves[0].motion.heading, 0.5f);
    EXPECT_EQ(chase.thieves[0].motion.x, static_cast<float>(c.thiefX));
    EXPECT_EQ(chase.officers[0].motion.x, 100.0f);
    if (c.caught) {
      EXPECT_EQ(random.Arguments(), std::vector<int>{3});
      ASSERT_EQ(chase.latestCaptureCount, 1);
      EXPECT_EQ(chase.latestCaptures[0].officer, 0);
      EXPECT_EQ(chase.latestCaptures[0].thief, 0);
      EXPECT_EQ(chase.latestCaptures[0].crashSound, 2);
    } else {
      EXPECT_TRUE(random.Arguments().empty());
      EXPECT_EQ(chase.latestCaptureCount, 0);
    }
  }
}

TEST_F(CaptureTest, TwoPursuersInReachCatchOnceAndBothLetGo) {
  Moving(Officer(0, 100, 100, 0).motion);
  Moving(Officer(1, 110, 100, 0).motion);
  Officer(2, 400, 400, 0);  // pursuing from afar
  Thief(0, 105, 100);
  random.Script({0});

  // Officers 0 and 1 are both 5 pixels from the thief. Officer 0 makes the catch and is stopped;
  // officer 1 only loses its target and keeps its speed, and one sound is drawn, not two.
  ResolveCaptures(chase, random);

  EXPECT_EQ(chase.thieves[0].caught, 1);
  EXPECT_EQ(chase.officers[0].target, -1);
  EXPECT_EQ(chase.officers[1].target, -1);
  EXPECT_EQ(chase.officers[2].target, -1);
  EXPECT_EQ(chase.officers[0].motion.vx, 0.0f);
  EXPECT_EQ(chase.officers[1].motion.vx, 1.25f);
  EXPECT_EQ(random.Arguments().size(), 1u);
  EXPECT_EQ(chase.latestCaptureCount, 1);
}

TEST_F(CaptureTest, OnlyAnOfficersOwnTargetCanBeCaught) {
  // Its own target, thief 1, is 400 across and 300 down, so 500 pixels out of reach.
  Officer(0, 100, 100, 1);
  Officer(1, 100, 100, -1);
  Thief(0, 100, 105);  // right beside both officers, pursued by neither
  Thief(1, 500, 400);

  ResolveCaptures(chase, random);

  EXPECT_EQ(chase.thieves[0].caught, 0);
  EXPECT_EQ(chase.thieves[1].caught, 0);
  EXPECT_EQ(chase.officers[0].target, 1);
  EXPECT_TRUE(random.Arguments().empty());
}

TEST_F(CaptureTest, EachCaptureDrawsItsOwnSoundInOfficerOrder) {
  // Targets are crossed so that officer order and thief order differ: the first draw, 3, must go
  // to officer 0 with thief 1.
  Officer(0, 100, 100, 1);
  Officer(1, 300, 300, 0);
  Thief(0, 300, 310);
  Thief(1, 100, 90);
  random.Script({3, 0});

  ResolveCaptures(chase, random);

  EXPECT_EQ(random.Arguments(), (std::vector<int>{3, 3}));
  ASSERT_EQ(chase.latestCaptureCount, 2);
  EXPECT_EQ(chase.latestCaptures[0].officer, 0);
  EXPECT_EQ(chase.latestCaptures[0].thief, 1);
  EXPECT_EQ(chase.latestCaptures[0].crashSound, 3);
  EXPECT_EQ(chase.latestCaptures[1].officer, 1);
  EXPECT_EQ(chase.latestCaptures[1].thief, 0);
  EXPECT_EQ(chase.latestCaptures[1].crashSound, 0);
}

}  // namespace
